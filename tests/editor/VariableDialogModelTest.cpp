// The variable dialog's load and store rules, without its window.
#include "editor/VariableDialogModel.h"

#include "model/uVar.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

namespace causim {
namespace {

// Drives the dialog model as its window would: a test points it at a variable, loads it with
// FormShow, changes the public fields as clicks would, then calls ComputeChosenClass or
// StoreIntoVariable and looks at the result. The dialog holds the variable's address, not a copy,
// so each variable must outlive the calls made for it. Each test gets a fresh dialog, but within a
// test one dialog serves several variables in turn. That matters, because some fields are reset by
// every load while others carry over from the variable shown before.
class VariableDialogModelTest : public ::testing::Test {
protected:
  // Shows the dialog for v, as the caller does before the user sees it.
  void Show(TVariavel &v) {
    dialog.Variable = &v;
    dialog.FormShow();
  }

  TVariableDialogModel dialog;
};

TEST(VariableDialogColours, FourteenButtonsInTheirPlaces) {
  struct Row {
    const char *Name;
    unsigned R, G, B;
  } rows[] = {
      {"bPreto", 0, 0, 0},
      {"bVermelhoEscuro", 128, 0, 0},
      {"bAmareloEscuro", 128, 128, 0},
      {"bVerdeEscuro", 0, 128, 0},
      {"bCianoEscuro", 0, 128, 128},
      {"bAzulEscuro", 0, 0, 128},
      {"bMagentaEscuro", 128, 0, 128},
      {"bCinza", 128, 128, 128},
      {"bVermelhoClaro", 255, 0, 0},
      {"bAmareloClaro", 255, 255, 0},
      {"bVerdeClaro", 0, 255, 0},
      {"bCianoClaro", 0, 255, 255},
      {"bAzulClaro", 0, 0, 255},
      {"bMagentaClaro", 255, 0, 255},
  };
  // Stops the test on a mismatch, since the loop indexes rows by the button table's length and
  // would read past the end if that table were longer.
  ASSERT_EQ(std::size(rows), kColorButtons.size());
  for (size_t i = 0; i < kColorButtons.size(); ++i) {
    SCOPED_TRACE(rows[i].Name);
    EXPECT_STREQ(kColorButtons[i].Name, rows[i].Name);
    EXPECT_EQ(kColorButtons[i].Value, RGB(rows[i].R, rows[i].G, rows[i].B));
  }
  // Blue sits in the third byte: 128 * 65536 = 8388608. Swapping red and blue would give 128
  // instead.
  EXPECT_EQ(kColorButtons[5].Value, 8388608u) << "navy as the model file stores it";
}

TEST_F(VariableDialogModelTest, ClassButtonsAndShownCodeFollowTheClass) {
  struct Row {
    const char *Name;
    std::unique_ptr<TVariavel> Variable;
    // The tens digit tells continuous (1) from on-off (2), the units digit is 2 when any value is
    // allowed: on-off with any value is 22.
    int Code;
    bool OnOff, AnyValue;
  } rows[] = {
      {"Continuous", std::make_unique<TVariavel>(TVariableClass::Continuous), 11, false, false},
      {"ContinuousAnyValue", std::make_unique<TVariavel>(TVariableClass::ContinuousAnyValue), 12,
       false, true},
      {"OnOff", std::make_unique<TVariavel>(TVariableClass::OnOff), 21, true, false},
      {"OnOffAnyValue", std::make_unique<TVariavel>(TVariableClass::OnOffAnyValue), 22, true, true},
  };
  for (Row &row : rows) {
    SCOPED_TRACE(row.Name);
    Show(*row.Variable);
    EXPECT_EQ(static_cast<int>(dialog.ShownClass), row.Code);
    EXPECT_EQ(static_cast<int>(ClassOf(*row.Variable)), row.Code);
    EXPECT_EQ(dialog.OnOff, row.OnOff);
    EXPECT_EQ(dialog.OnOffGroupsVisible(), row.OnOff);
    EXPECT_EQ(dialog.AnyValue, row.AnyValue);
    // The class is worked out from OnOff and AnyValue as loaded, so an untouched dialog must come
    // back to the code it started from.
    dialog.ComputeChosenClass();
    EXPECT_EQ(static_cast<int>(dialog.ChosenClass), row.Code) << "nothing changed";
  }
}

TEST_F(VariableDialogModelTest, ChoosingAnotherClassGivesItsCode) {
  TVariavel continuous;
  Show(continuous);
  dialog.OnOff = true;
  dialog.AnyValue = true;
  EXPECT_TRUE(dialog.OnOffGroupsVisible());
  dialog.ComputeChosenClass();
  EXPECT_EQ(dialog.ChosenClass, TVariableClass::OnOffAnyValue);
  // Choosing leaves ShownClass at the class that was loaded, so the two can still be compared
  // after ComputeChosenClass.
  EXPECT_EQ(dialog.ShownClass, TVariableClass::Continuous);

  TVariavel onOff{TVariableClass::OnOffAnyValue};
  Show(onOff);
  // AnyValue stays true from the load, so clearing OnOff alone turns 22 into 12.
  dialog.OnOff = false;
  EXPECT_FALSE(dialog.OnOffGroupsVisible());
  dialog.ComputeChosenClass();
  EXPECT_EQ(dialog.ChosenClass, TVariableClass::ContinuousAnyValue);
}

// The bar shows the rate in hundredths, held between 0 and 20: 0.5 shows as 20 and -0.04 as 0.
// Storing compares the position with the one first shown. If they are equal the rate keeps its
// exact value, so 0.125 does not become 0.12 merely because the dialog was opened; otherwise
// position / 100 replaces it, 3 giving 0.03.
TEST_F(VariableDialogModelTest, SelfChangeBarStoresHundredthsOnlyWhenMoved) {
  struct Row {
    double Rate;
    int Shown;
    int MovedTo; // -1: left where it was shown
    double Stored;
  } rows[] = {
      {0.07, 7, 12, 0.12},    {0.07, 7, -1, 0.07},    {0.0, 0, 20, 0.2},
      {0.2, 20, 0, 0.0},      {0.125, 12, -1, 0.125}, // halves go to the even neighbour
      {0.165, 17, -1, 0.165}, // the double lies just above 0.165: not a half
      {0.125, 12, 13, 0.13},  {0.5, 20, -1, 0.5},     {0.5, 20, 3, 0.03},
      {-0.04, 0, -1, -0.04},  {0.123, 12, 12, 0.123}, // moved away and back counts as not moved
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::to_string(row.Rate) + " -> " + std::to_string(row.MovedTo));
    TVariavel v;
    v.SelfChangeRate = row.Rate;
    Show(v);
    EXPECT_EQ(dialog.SelfChangePosition, row.Shown);
    // Zero is a real position, as in the row that moves 0.2 down to 0, so only a negative number
    // can mean untouched.
    if (row.MovedTo >= 0)
      dialog.SelfChangePosition = row.MovedTo;
    dialog.StoreIntoVariable();
    EXPECT_EQ(v.SelfChangeRate, row.Stored);
  }
}

TEST_F(VariableDialogModelTest, CombinationOutsideTheThreeChecksNoneAndIsKept) {
  struct Row {
    int Mode;
    int Shown;
  } rows[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {4, 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Mode);
    TVariavel v;
    // The cast makes modes such as 0 and 4, which have no button; they show as 0, and storing with
    // 0 leaves the variable's mode alone.
    v.CombinationMode = static_cast<TCombination>(row.Mode);
    Show(v);
    EXPECT_EQ(dialog.Combination, row.Shown);
    dialog.StoreIntoVariable();
    EXPECT_EQ(static_cast<int>(v.CombinationMode), row.Mode);
  }
  TVariavel v;
  v.CombinationMode = static_cast<TCombination>(4);
  Show(v);
  // Once a button is chosen, its number replaces even a mode that had none.
  dialog.Combination = 3;
  dialog.StoreIntoVariable();
  EXPECT_EQ(static_cast<int>(v.CombinationMode), 3);
}

TEST_F(VariableDialogModelTest, LoadsAndStoresTheCommonChoices) {
  TVariavel v;
  v.Name = "Chuva";
  v.Awake = false;
  v.SelfChangeDecreases = false;
  v.PlotInGraph = true;
  Show(v);
  EXPECT_EQ(dialog.Name, "Chuva");
  EXPECT_FALSE(dialog.Awake);
  EXPECT_FALSE(dialog.SelfChangeDecreases);
  EXPECT_TRUE(dialog.Plot);

  // Each choice is flipped from what was loaded, so a store that skipped one would leave the old
  // value and fail.
  dialog.Awake = true;
  dialog.SelfChangeDecreases = true;
  dialog.Plot = false;
  dialog.StoreIntoVariable();
  EXPECT_TRUE(v.Awake);
  EXPECT_TRUE(v.SelfChangeDecreases);
  EXPECT_FALSE(v.PlotInGraph);
}

TEST_F(VariableDialogModelTest, LongAndEmptyNamesAreStoredWhole) {
  for (const std::string &name :
       {std::string(300, 'x'), std::string(), std::string("Precipitação média anual")}) {
    SCOPED_TRACE(name);
    TVariavel v;
    Show(v);
    dialog.Name = name;
    dialog.StoreIntoVariable();
    EXPECT_EQ(v.Name, name);
  }
}

TEST_F(VariableDialogModelTest, OnOffSettingsLoadOnlyFromOnOffVariables) {
  // Checked before any variable is shown, so these are the dialog's own starting values.
  EXPECT_FALSE(dialog.SwitchBelow) << "first use: \"Para valores acima\"";
  EXPECT_EQ(dialog.EffectWhenOn, 2) << "first use: \"Fraco\"";

  TVariavel onOff{TVariableClass::OnOff};
  onOff.SwitchOnBelow = true;
  onOff.EffectWhenOn = TOnOffOutput::Strong;
  Show(onOff);
  EXPECT_TRUE(dialog.SwitchBelow);
  EXPECT_EQ(dialog.EffectWhenOn, 3);

  // A continuous variable does not touch the on-off fields, so the settings of the variable before
  // it remain.
  TVariavel continuous;
  Show(continuous);
  EXPECT_TRUE(dialog.SwitchBelow) << "kept from the previous use";
  EXPECT_EQ(dialog.EffectWhenOn, 3);

  // The two settings load independently: SwitchBelow is overwritten with false, while the effect 7
  // matches no button and leaves the 3 loaded from the first variable.
  TVariavel fromFile{TVariableClass::OnOffAnyValue};
  fromFile.EffectWhenOn = static_cast<TOnOffOutput>(7);
  Show(fromFile);
  EXPECT_FALSE(dialog.SwitchBelow);
  EXPECT_EQ(dialog.EffectWhenOn, 3) << "no button for 7: the group stays as it was";

  dialog.SwitchBelow = true;
  dialog.EffectWhenOn = 1;
  dialog.StoreIntoVariable();
  EXPECT_TRUE(fromFile.SwitchOnBelow);
  EXPECT_EQ(static_cast<int>(fromFile.EffectWhenOn), 1);
}

TEST_F(VariableDialogModelTest, EachColourLoadsItsButtonAndStoresItsValue) {
  for (size_t i = 0; i < kColorButtons.size(); ++i) {
    SCOPED_TRACE(kColorButtons[i].Name);
    TVariavel v;
    v.Color = kColorButtons[i].Value;
    Show(v);
    EXPECT_EQ(dialog.ColorIndex, static_cast<int>(i));
    // Index 13 is bMagentaClaro: 255 * 65536 + 255 = 16711935.
    dialog.ColorIndex = 13;
    dialog.StoreIntoVariable();
    EXPECT_EQ(v.Color, 16711935u);
  }
}

TEST_F(VariableDialogModelTest, ColourOutsideTheFourteenLeavesTheButtons) {
  TVariavel lime;
  lime.Color = RGB(0, 255, 0);
  Show(lime);
  // The rest depends on button 10 being down first; otherwise an unchanged index would prove
  // nothing.
  ASSERT_EQ(dialog.ColorIndex, 10);

  TVariavel odd;
  odd.Color = RGB(1, 2, 3);
  Show(odd);
  EXPECT_EQ(dialog.ColorIndex, 10);
  // Unlike an unlisted combination, an unlisted colour is not kept: storing writes the colour of
  // button 10, 255 * 256 = 65280, over RGB(1, 2, 3).
  dialog.StoreIntoVariable();
  EXPECT_EQ(odd.Color, 65280u) << "the button that is down";
}

} // namespace
} // namespace causim
