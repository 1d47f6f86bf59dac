/*
 * Switches between pages of numbers. Awake notes each tab's resting colour and subscribes to its
 * clicks, and SelectPage then shows one page and its marker, recolours the tabs and passes the
 * page on to the group buttons.
 */
#include "tables/number_digit/number/hundreds_page_tabs.h"

#include "engine/scene/search.h"

namespace baize {
namespace {

Image* ImageOf(const Ref<Button>& tab) { return tab ? tab->GetNode().Get<Image>() : nullptr; }

void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  for (int i = 0; i < std::ssize(nodes); ++i) {
    if (nodes[i]) nodes[i]->SetActive(i == index);
  }
}

}  // namespace

void HundredsPageTabs::Awake() {
  for (int page = 0; page < std::ssize(Tabs); ++page) {
    const Image* image = ImageOf(Tabs[page]);
    // A missing tab gets an entry too, so that TabColors keeps the indices of Tabs.
    TabColors.push_back(image ? image->Tint : kWhite);
    if (Tabs[page]) Tabs[page]->Clicked.Subscribe(*this, [this, page] { SelectPage(page); });
  }
  // The first tab may have been made with the selected look.
  if (Tabs.size() > 1 && ImageOf(Tabs[1])) TabColors[0] = TabColors[1];
  // Comes last, because it paints over the tints that were just noted.
  SelectPage(0);
}

void HundredsPageTabs::SelectPage(int page) {
  if (page < 0 || page >= std::ssize(Pages)) return;
  SelectedPage = page;
  ShowOnly(Pages, page);
  ShowOnly(SelectedMarkers, page);
  for (int i = 0; i < std::ssize(TabColors); ++i) {
    if (Image* image = ImageOf(Tabs[i])) image->Tint = i == page ? SelectedColor : TabColors[i];
  }
  for (const auto& group : GroupButtons) {
    if (group) group->SetPage(page);
  }
  // Groups on the hidden pages are inactive, but need the page as well. One that is also in
  // GroupButtons is simply told twice.
  for (NumberGroupButton* group : FindComponents<NumberGroupButton>(Search::IncludeInactive)) {
    if (group->ThreeDigit) group->SetPage(page);
  }
}

}  // namespace baize
