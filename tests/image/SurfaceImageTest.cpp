// PNG bytes of an image: a null image is a failure that says why and gives no bytes (the
// windows used to write such an empty answer as the file); a surface saved as PNG reads
// back pixel for pixel, and one that cannot be saved names its file.
#include "image/SurfaceImage.h"

#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace causim {
namespace {

TEST(SurfaceImageTest, ANullImageIsAFailureWithItsReason) {
  const TResult encoded = PngBytes(QImage()).Status();
  EXPECT_EQ(encoded.Kind, TResultKind::Unexpected);
  EXPECT_FALSE(encoded.Reason.empty());
}

TEST(SurfaceImageTest, ASavedSurfaceReadsBackAndAFailedSaveNamesItsFile) {
  testing::TTestFolder folder("surface-image");
  Surface surface(3, 2);
  surface.SetPixel(0, 0, 0x0000FF);
  surface.SetPixel(2, 1, 0xFF0000);
  const std::string path = folder.Path("s.png");
  ASSERT_TRUE(Succeeded(SaveSurfacePng(surface, path)));
  const QImage read(QString::fromStdString(path));
  ASSERT_EQ(read.size(), QSize(3, 2));
  EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFF, 0xFF0000u); // red: 0x0000FF in the surface's order
  EXPECT_EQ(read.pixel(2, 1) & 0xFFFFFF, 0x0000FFu);

  const std::string nowhere = folder.Path("sumiu/s.png");
  const TResult failed = SaveSurfacePng(surface, nowhere);
  EXPECT_EQ(failed.Kind, TResultKind::FileError);
  EXPECT_EQ(failed.File, nowhere);
  EXPECT_NE(failed.Reason.find(nowhere), std::string::npos) << failed.Reason;
}

} // namespace
} // namespace causim
