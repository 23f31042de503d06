#pragma once

#include "view_records.h"

#include <QString>

#include <map>

class QSettings;

// The views of the live screens in a user's "%1_screen.ini": one group "screen%1" per
// live screen id, with the panes the view binds and its layout.
namespace ScreenState {

// The live screen ids, in the order they are read.
extern const int kScreenIds[4];

// Writes one view into the settings' current group.
void WriteScreenGroup(const CViewBean& view, QSettings& settings);
// Replaces the whole file with one group per view, by ascending screen id.
void WriteScreens(const std::map<int, CViewBean>& views, const QString& path);

// Reads the group "screen%1" into the view, whose panes are emptied first. A screen
// without a group keeps the view's layout as it stands.
void ReadScreenGroup(int screenId, CViewBean& view, QSettings& settings);
// The views of the live screens; each is read into a fresh record, so a screen without a
// group gets no panes and a new record's layout, never the previous screen's.
std::map<int, CViewBean> ReadScreens(const QString& path);

} // namespace ScreenState
