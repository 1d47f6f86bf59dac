#include "screens/login/input_field_factory.h"

namespace baize {

InputField& InputFieldFactory::CreateInputField(Node& parent, const Node* anchor_source, ContentType type,
                                                std::optional<Font> font, float font_size, Color color,
                                                std::size_t limit) {
  InputField& field = InputField::Create(parent, "Input");
  Node& area = *field.TextViewport;
  if (anchor_source) {
    area.PlaceAt({0.5f, 0.5f}, anchor_source->Size());
    area.Pivot = anchor_source->Pivot;
    area.SetWorldPosition(anchor_source->WorldPosition());
  } else {
    Stretch(area);
  }

  Font& own_font = field.TextComponent->Style.Type;
  own_font = font.value_or(own_font).WithSize(font_size > 0 ? font_size : own_font.Size);
  field.TextComponent->Tint = color;
  field.SetContentType(type);
  field.SetCharacterLimit(limit);
  return field;
}

}  // namespace baize
