/*
 * Keeps one line of text with its caret and anchor, and changes it on request. Callers speak in
 * characters while the string is in bytes, so OffsetOf and PositionOf translate between the two by
 * walking the text. Erase and Insert split the content around the selection and hand both sides to
 * Join, which puts them together and drops the selection. What may be typed is judged character by
 * character in Allows.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"

namespace baize {
namespace {

constexpr std::string_view kMask = "•";

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) ++count;
  return count;
}

// The offset at which the word begins that the text ends in.
std::size_t StartOfWord(std::string_view text) {
  const std::size_t space = text.rfind(' ');
  return space == std::string_view::npos ? 0 : space + 1;
}

// Whether a character, given by its first byte, may stand between the two texts.
bool Allows(ContentType type, std::string_view before, unsigned char character, std::string_view after) {
  // Control characters, line breaks and tabs among them, are refused for every type, so a paste
  // stays on one line.
  if (character < ' ' || character == '\x7F') return false;
  if (type == ContentType::Standard || type == ContentType::Password) return true;
  // Nothing may go in front of a minus sign.
  if (before.empty() && after.starts_with('-')) return false;
  if (character >= '0' && character <= '9') return true;
  if (type == ContentType::Pin) return false;
  if (character == '-') return before.empty();
  if (type == ContentType::IntegerNumber) return false;
  // A comma stays for the number's reader to judge: dropping it would quietly turn 1,50 into 150.
  return character == ',' || (character == '.' && !Contains(before, ".") && !Contains(after, "."));
}

}  // namespace

void LineEditor::SetContent(std::string content) { Join(std::move(content), {}); }

std::size_t LineEditor::Length() const { return CountCharacters(content_); }

std::string LineEditor::Shown(std::size_t from, std::size_t to) const {
  // OffsetOf stops at the end of the text, so positions past it are harmless and simply show less.
  const std::size_t start = OffsetOf(from);
  const std::string text = content_.substr(start, OffsetOf(to) - start);
  if (!IsSecret()) return text;
  std::string masked;
  for (std::size_t count = CountCharacters(text); count > 0; --count) masked += kMask;
  return masked;
}

void LineEditor::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = std::min(anchor, Length());
  caret_ = std::min(caret, Length());
}

void LineEditor::SelectWordAt(std::size_t position) {
  // Stays as it is for a secret, since picking out a word would betray where the spaces are.
  SelectAll();
  if (IsSecret()) return;
  const std::size_t offset = OffsetOf(position);
  anchor_ = PositionOf(StartOfWord(std::string_view(content_).substr(0, offset)));
  // In "one two three", position 5 selects from 4 to 7, the word "two". After the last space
  // nothing is found, and PositionOf turns that into the end of the text.
  caret_ = PositionOf(content_.find(' ', offset));
}

std::string LineEditor::SelectedText() const {
  if (IsSecret()) return {};
  const std::size_t start = BeforeSelection().size();
  return content_.substr(start, content_.size() - AfterSelection().size() - start);
}

void LineEditor::Move(Towards direction, Stride stride, Selection selection) {
  if (HasSelection() && selection == Selection::Drop && stride == Stride::Character) {
    // Without extending, an arrow key steps to the selection's edge rather than past it: with 2 to
    // 5 selected, left goes to 2 and right to 5.
    caret_ = direction == Towards::Start ? std::min(anchor_, caret_) : std::max(anchor_, caret_);
  } else {
    caret_ = Reach(direction, stride);
  }
  if (selection == Selection::Drop) anchor_ = caret_;
}

void LineEditor::Erase(Towards direction, Stride stride) {
  // Moving the caret alone makes a selection of what is to go. At the edge of the text it stays
  // empty, and the content is unchanged.
  if (!HasSelection()) caret_ = Reach(direction, stride);
  Join(std::string(BeforeSelection()), AfterSelection());
}

void LineEditor::Insert(std::string_view text) {
  std::string before(BeforeSelection());
  const std::string_view after = AfterSelection();
  // The selected characters do not count, as they are about to go. With a limit of 4 and "34"
  // selected in "1234", inserting "567" gives "1256".
  const std::size_t kept = CountCharacters(before) + CountCharacters(after);
  std::size_t added = 0;
  while (!text.empty() && (CharacterLimit == 0 || kept + added < CharacterLimit)) {
    const std::string_view character = text.substr(0, NextCharacter(text, 0));
    text.remove_prefix(character.size());
    // Judged against what has been accepted so far, so "1.2.3" enters an empty decimal field as
    // "1.23". A refused character uses up none of the limit.
    if (!Allows(Type, before, static_cast<unsigned char>(character.front()), after)) continue;
    before += character;
    ++added;
  }
  if (added > 0) Join(std::move(before), after);
}

std::size_t LineEditor::OffsetOf(std::size_t position) const {
  std::size_t offset = 0;
  // A character may take several bytes: in "a•b" position 2 is offset 4.
  for (; position > 0 && offset < content_.size(); --position) offset = NextCharacter(content_, offset);
  return offset;
}

std::size_t LineEditor::PositionOf(std::size_t offset) const {
  return CountCharacters(std::string_view(content_).substr(0, offset));
}

std::size_t LineEditor::Reach(Towards direction, Stride stride) const {
  const bool back = direction == Towards::Start;
  const std::size_t edge = back ? 0 : Length();
  // A secret is one word, or the caret's stops would give its spaces away.
  if (caret_ == edge || stride == Stride::Line || (stride == Stride::Word && IsSecret())) return edge;

  // The caret is not at the edge by now, so neither step can leave the text. The same keeps the
  // offset above zero for the search backwards.
  if (stride == Stride::Character) return back ? caret_ - 1 : caret_ + 1;

  const std::size_t offset = OffsetOf(caret_);
  // Skips spaces and then a word: in "one two three" the caret goes from 3 to 7.
  if (!back) return PositionOf(content_.find(' ', content_.find_first_not_of(' ', offset)));
  // The other way, from 8 the space is skipped first and the caret lands on 4. If only spaces lie
  // before it, the search result wraps to 0 and the caret goes to the start.
  return PositionOf(StartOfWord(std::string_view(content_).substr(0, content_.find_last_not_of(' ', offset - 1) + 1)));
}

std::string_view LineEditor::BeforeSelection() const {
  return std::string_view(content_).substr(0, OffsetOf(std::min(anchor_, caret_)));
}

std::string_view LineEditor::AfterSelection() const {
  return std::string_view(content_).substr(OffsetOf(std::max(anchor_, caret_)));
}

// Makes the two texts the content, with the caret between them.
void LineEditor::Join(std::string before, std::string_view after) {
  anchor_ = caret_ = CountCharacters(before);
  // The second text may be a view into the old content, so it has to be copied before that is
  // replaced.
  before += after;
  content_ = std::move(before);
}

}  // namespace baize
