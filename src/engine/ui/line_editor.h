// One line of UTF-8 text with a caret and a selection: all that an input field does, apart from being seen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace baize {

// A PIN is digits only. PINs and passwords are secret: they are masked, and cannot be copied out.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Pin, Password };

enum class Towards { Start, End };
enum class Stride { Character, Word, Line };
enum class Selection { Drop, Extend };

// Positions count characters, not bytes. The selection lies between the anchor and the caret.
class LineEditor {
 public:
  // These two govern what is inserted from now on. A limit of 0 is none.
  ContentType Type = ContentType::Standard;
  std::size_t CharacterLimit = 0;

  const std::string& Content() const { return content_; }
  // Takes the text as it is, and puts the caret at its end.
  void SetContent(std::string content);
  std::size_t Length() const;
  bool IsSecret() const { return Type == ContentType::Pin || Type == ContentType::Password; }
  // The characters between the two positions, as they are shown.
  std::string Shown(std::size_t from, std::size_t to) const;

  std::size_t Caret() const { return caret_; }
  std::size_t Anchor() const { return anchor_; }
  bool HasSelection() const { return anchor_ != caret_; }
  void Select(std::size_t anchor, std::size_t caret);
  void SelectAll() { Select(0, Length()); }
  void SelectWordAt(std::size_t position);
  // Empty for a secret.
  std::string SelectedText() const;

  void Move(Towards direction, Stride stride, Selection selection);
  // Erases the selection or, without one, what lies within a stride of the caret.
  void Erase(Towards direction, Stride stride);
  // Replaces the selection by those characters that type and limit allow. When there are none, nothing changes.
  void Insert(std::string_view text);

 private:
  std::size_t OffsetOf(std::size_t position) const;
  std::size_t PositionOf(std::size_t offset) const;
  std::size_t Reach(Towards direction, Stride stride) const;
  std::string_view BeforeSelection() const;
  std::string_view AfterSelection() const;
  void Join(std::string before, std::string_view after);

  std::string content_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
};

}  // namespace baize
