#pragma once
#include <map>
#include <string>
#include <vector>

#include "screens/market/check_list_dialog.h"

using CategoryTitles = std::map<std::u16string, LocalizedText>;

// The category picker over the paused orbit scene: one check row per category
// of the current data set, in id order. Ticks change m_CheckStates at once;
// OK turns them into the category mask and filters the planets, Cancel puts
// back the ticks the dialog opened with.
class CCategoryViewState : public CCheckListDialog {
 public:
  CCategoryViewState();

  std::vector<OverlayText> Texts() const override;

 protected:
  void OnEnter() override;
  void OnSelected(const std::string& name) override;
  bool KeysScroll() const override;
  void MoveThumb(float dy) override;

 private:
  // The current data set's categories; none before a data set is shown.
  const CategoryTitles& Titles() const;
  // Each listed category's bit follows its tick; a category that no planet
  // carries has no bit and is left out.
  void ApplySelection();

  float m_LastRowStartY = 0.0f;
};
