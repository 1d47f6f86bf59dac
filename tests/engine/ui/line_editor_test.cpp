/*
 * Tests the editing rules of a single line without a window or an engine: what may be inserted,
 * how the caret moves and erases, and what a selection does. Most tests are tables of cases, with
 * a new editor for each row. Positions and limits count characters, not bytes, which the accented
 * letters, the euro sign and the emoji bring out.
 */
#include "engine/ui/line_editor.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(LineEditorTest, InsertsOnlyWhatTypeAndLimitAllow) {
  // A limit of 0 means none. With 3, "é€😀" fits although it takes 9 bytes. Characters that do not
  // suit the type are skipped one by one and the rest is kept: "-1.2.5e3" loses its second point
  // and the "e" and becomes "-1.253".
  const struct {
    ContentType Type;
    std::size_t Limit;
    std::string_view Entered;
    std::string_view Kept;
  } cases[] = {
      {ContentType::Standard, 0, "a\tb\r\nc\x7F é", "abc é"},
      {ContentType::Standard, 3, "é€😀x", "é€😀"},
      {ContentType::IntegerNumber, 8, "12a 34-5.6٣7890", "12345678"},
      {ContentType::IntegerNumber, 0, "--1", "-1"},
      {ContentType::DecimalNumber, 0, "-1.2.5e3", "-1.253"},
      {ContentType::DecimalNumber, 0, "1,50", "1,50"},
      {ContentType::Pin, 0, "-0a1.2", "012"},
      {ContentType::Password, 0, " pä ss \n", " pä ss "},
  };
  for (const auto& each : cases) {
    LineEditor editor;
    editor.Type = each.Type;
    editor.CharacterLimit = each.Limit;
    editor.Insert(each.Entered);
    EXPECT_EQ(editor.Content(), each.Kept) << each.Entered;
  }
}

TEST(LineEditorTest, JudgesAnInsertionByWhatWillRemain) {
  // Selecting 3 to 5 takes out "25", so two of the three digits fit. Replacing the point by a
  // point is allowed, but replacing the "1" by one is not, as the old point remains. A refused
  // insertion leaves the selected text in place, even if all of it was selected.
  const struct {
    std::size_t Anchor;
    std::size_t Caret;
    std::string_view Entered;
    std::string_view Result;
  } cases[] = {
      {5, 5, "9", "-1.25"},    // Full.
      {3, 5, "789", "-1.78"},  // The selection makes room.
      {2, 3, ".", "-1.25"},   {3, 1, "0.", "-0.25"}, {1, 2, ".", "-1.25"}, {0, 5, "x", "-1.25"},
  };
  for (const auto& each : cases) {
    LineEditor editor;
    editor.Type = ContentType::DecimalNumber;
    editor.CharacterLimit = 5;
    editor.SetContent("-1.25");
    editor.Select(each.Anchor, each.Caret);
    editor.Insert(each.Entered);
    EXPECT_EQ(editor.Content(), each.Result) << each.Entered;
  }
}

TEST(LineEditorTest, MovesAndErasesByWholeCharactersAndWords) {
  // The text has 10 characters. A word step skips spaces first: from 5 back over two spaces and
  // "oné" to 0, and from 3 forward over the spaces and "tw€" to 8. At either end nothing happens.
  const struct {
    Towards Direction;
    Stride Step;
    std::size_t From;
    std::size_t To;
    std::string_view AfterErasing;
  } cases[] = {
      {Towards::Start, Stride::Character, 3, 2, "on  tw€ 3"},
      {Towards::End, Stride::Character, 7, 8, "oné  tw 3"},
      {Towards::Start, Stride::Word, 5, 0, "tw€ 3"},
      {Towards::End, Stride::Word, 3, 8, "oné 3"},
      {Towards::Start, Stride::Character, 0, 0, "oné  tw€ 3"},
      {Towards::End, Stride::Word, 10, 10, "oné  tw€ 3"},
      {Towards::End, Stride::Line, 1, 10, "o"},
  };
  for (const auto& each : cases) {
    LineEditor moving;
    moving.SetContent("oné  tw€ 3");
    moving.Select(each.From, each.From);
    // Copied with the caret in place, so that moving and erasing start from the same spot and must
    // cover the same stretch.
    LineEditor erasing = moving;
    moving.Move(each.Direction, each.Step, Selection::Drop);
    erasing.Erase(each.Direction, each.Step);
    EXPECT_EQ(moving.Caret(), each.To) << each.AfterErasing;
    EXPECT_EQ(erasing.Content(), each.AfterErasing);
  }
}

TEST(LineEditorTest, AnArrowLeavesASelectionAtItsNearEnd) {
  LineEditor editor;
  editor.SetContent("abcdef");
  editor.Select(2, 4);
  editor.Move(Towards::Start, Stride::Character, Selection::Drop);
  // The caret was at 4; it goes to the start of the selection, not one step back to 3.
  EXPECT_EQ(editor.Caret(), 2u);
  EXPECT_FALSE(editor.HasSelection());
}

TEST(LineEditorTest, TheCaretDoesNotGiveAwayTheSpacesOfASecret) {
  LineEditor editor;
  editor.Type = ContentType::Password;
  editor.SetContent("open sesame");
  editor.Move(Towards::Start, Stride::Word, Selection::Drop);
  // A plain text would stop at 5, the start of "sesame", and so reveal where the space is.
  EXPECT_EQ(editor.Caret(), 0u);
  editor.SelectWordAt(1);
  EXPECT_EQ(editor.Caret(), 11u);
}

}  // namespace
}  // namespace baize
