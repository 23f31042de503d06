/*
 * Each popup first saves the current index, then asks for a preset or patrol reload, chosen by the
 * shared guard mode.
 */
#include "ptz/watch_cmb.h"

int WatchCmb::s_guardMode = -1;
int WatchCmb::s_lastIndex = -1;

WatchCmb::WatchCmb(QWidget* parent) : QComboBox(parent) {}

void WatchCmb::showPopup()
{
    s_lastIndex = currentIndex();
    if (s_guardMode == 1)
        emit showCruiseList();
    else if (s_guardMode == 0)
        emit showPresetList();
    QComboBox::showPopup();
}
