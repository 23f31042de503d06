#include "live/patrol_chn_panel.h"

namespace {
// The use type of the live channel panel's lists.
const int kLiveUseType = 1;
} // namespace

PatrolChnPanel::PatrolChnPanel(QWidget* parent)
    : CollChnPanel(parent)
{
    SetUseType(kLiveUseType);
}
