// The relationship dialog's short names, captions, load and store rules, without its window.
#include "editor/RelationshipDialogModel.h"

#include "model/uRel.h"
#include "model/uVar.h"

#include <gtest/gtest.h>

#include <string>

namespace causim {
namespace {

// Names of up to 32 characters show whole ("Temperatura" was cut to "Temper..."); only a
// longer one is cut, to keep the dialog on the screen.
TEST(RelationshipDialogModelShortName, ThirtyTwoPlainOrAccentedCharactersStayWhole) {
  // A cut name is again 32 characters long: the first 29 and three dots. The 33-character alphabet
  // row thus loses its last four, "3456". Nothing is trimmed before the dots: "Evaporação da água
  // do mar no " is exactly 29 characters with its final space, which stays.
  struct Row {
    const char *Name;
    const char *Shown;
  } rows[] = {
      {"", ""},
      {"Chuva", "Chuva"},
      {"Temperatura", "Temperatura"},                                            // 11
      {"Precipitação", "Precipitação"},                                          // 12
      {"Abcdefghijklmnopqrstuvwxyz012345", "Abcdefghijklmnopqrstuvwxyz012345"},  // 32
      {"Abcdefghijklmnopqrstuvwxyz0123456", "Abcdefghijklmnopqrstuvwxyz012..."}, // 33
      // 32 characters in 42 bytes, then 33.
      {"Evaporação da água do mar no ver", "Evaporação da água do mar no ver"},
      {"Evaporação da água do mar no ver.", "Evaporação da água do mar no ..."},
      // 33, every one two bytes long: cut after 29 characters, not 29 bytes.
      {"ÁéíóúçãõêôÁéíóúçãõêôÁéíóúçãõêôÁéí", "ÁéíóúçãõêôÁéíóúçãõêôÁéíóúçãõê..."},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(ShortName(row.Name), row.Shown);
  }
}

// Runs the dialog's rules on a relationship between two named variables. FormShow copies the
// relationship into the dialog's fields, a test changes those fields as a user would, and
// StoreIntoRelationship copies them back.
class RelationshipDialogModelTest : public ::testing::Test {
protected:
  RelationshipDialogModelTest() {
    source.Name = "Chuva";
    target.Name = "Nivel";
    relationship.Source = &source;
    relationship.Target = &target;
    dialog.Relationship = &relationship;
  }

  // Members are destroyed in reverse order, so the dialog goes before the relationship it points
  // to, and the relationship before its two variables.
  TVariavel source;
  TVariavel target;
  TRelacionamento relationship;
  TRelationshipDialogModel dialog;
};

TEST_F(RelationshipDialogModelTest, CaptionsQuoteTheShortNames) {
  dialog.FormShow();
  EXPECT_EQ(dialog.Tipo1Caption, "\"Chuva\" determina quanto");
  EXPECT_EQ(dialog.Tipo1Label, "\"Nivel\" vai mudar.");
  EXPECT_EQ(dialog.Tipo2Caption, "\"Chuva\" determina o valor de");
  EXPECT_EQ(dialog.Tipo2Label, "\"Nivel\".");

  // FormShow builds the captions, so it is called again after each change of name.
  source.Name = "Temperatura";
  target.Name = "Evaporação";
  dialog.FormShow();
  EXPECT_EQ(dialog.Tipo1Caption, "\"Temperatura\" determina quanto");
  EXPECT_EQ(dialog.Tipo1Label, "\"Evaporação\" vai mudar.");
  EXPECT_EQ(dialog.Tipo2Caption, "\"Temperatura\" determina o valor de");
  EXPECT_EQ(dialog.Tipo2Label, "\"Evaporação\".");

  // 34 characters, so the caption holds the first 29 and the dots, inside the quotes.
  target.Name = "Evaporação da água do mar no verão";
  dialog.FormShow();
  EXPECT_EQ(dialog.Tipo1Label, "\"Evaporação da água do mar no ...\" vai mudar.");
}

TEST_F(RelationshipDialogModelTest, KindOneIsRateAnyOtherProportion) {
  // 0 and 3 stand for kinds outside the two known values; they load as proportion instead of being
  // refused.
  struct Row {
    int Kind;
    bool Rate;
  } rows[] = {{1, true}, {2, false}, {0, false}, {3, false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Kind);
    relationship.Kind = static_cast<TRelationshipKind>(row.Kind);
    dialog.FormShow();
    EXPECT_EQ(dialog.Rate, row.Rate);
  }
  // Starts from the opposite kind, so storing a rate has to change it. The numbers are checked
  // through a cast because they, not only the names, must stay 1 and 2.
  relationship.Kind = TRelationshipKind::Proportion;
  dialog.FormShow();
  dialog.Rate = true;
  dialog.StoreIntoRelationship();
  EXPECT_EQ(static_cast<int>(relationship.Kind), 1);
  dialog.Rate = false;
  dialog.StoreIntoRelationship();
  EXPECT_EQ(static_cast<int>(relationship.Kind), 2);
}

TEST_F(RelationshipDialogModelTest, DirectionAndStateLoadAndStore) {
  relationship.SameDirection = false;
  relationship.Awake = false;
  dialog.FormShow();
  EXPECT_FALSE(dialog.Same);
  EXPECT_FALSE(dialog.Awake);
  // Both flags were loaded as false, so finding them true afterwards can only come from the store.
  dialog.Same = true;
  dialog.Awake = true;
  dialog.StoreIntoRelationship();
  EXPECT_TRUE(relationship.SameDirection);
  EXPECT_TRUE(relationship.Awake);
}

TEST_F(RelationshipDialogModelTest, OnlyTheThreeExactStrengthsSetTheGroup) {
  EXPECT_EQ(dialog.StrengthIndex, 1) << "first use: \"Normal\"";
  // In the rows that match, Before differs from Shown, so the group has to move. In the others
  // Shown equals Before: FormShow leaves the index as it was. The last row shows that the
  // comparison is exact, since any tolerance around 1.0 would give 1 instead of 0.
  struct Row {
    double Strength;
    int Before;
    int Shown;
  } rows[] = {
      {0.5, 1, 0}, {1.0, 0, 1},  {2.0, 0, 2},
      {1.5, 2, 2}, {0.75, 0, 0}, {1.0000000000000002, 0, 0}, // the next double above 1
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Strength);
    relationship.Strength = row.Strength;
    // Set before FormShow, because for an unlisted strength the previous index decides the result.
    dialog.StrengthIndex = row.Before;
    dialog.FormShow();
    EXPECT_EQ(dialog.StrengthIndex, row.Shown);
  }
}

TEST_F(RelationshipDialogModelTest, ForteChangedToFracoStoresAHalf) {
  relationship.Strength = 2.0;
  dialog.FormShow();
  ASSERT_EQ(dialog.StrengthIndex, 2);
  dialog.StrengthIndex = 0;
  dialog.StoreIntoRelationship();
  EXPECT_EQ(relationship.Strength, 0.5);
}

TEST_F(RelationshipDialogModelTest, AnOddStrengthIsReplacedOnOk) {
  dialog.StrengthIndex = 2; // left so by the previous use
  relationship.Strength = 0.75;
  dialog.FormShow();
  // Storing writes the strength of the current index even when the user touched nothing. 0.75
  // matched no entry, the index stayed at 2, and so 2.0 replaces it.
  dialog.StoreIntoRelationship();
  EXPECT_EQ(relationship.Strength, 2.0);
}

} // namespace
} // namespace causim
