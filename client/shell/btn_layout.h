#pragma once

#include "base/page_types.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// The arrangement of the home page's two areas as lists of modules, apart from any widget:
// how a stored arrangement is read back and how a drop changes the lists.
namespace BtnLayout {

using BtnList = QList<PAGE_BTN_E>;

// The Common area takes at most this many buttons by dragging.
constexpr int kCommonCapacity = 8;

// The modules placed in the Common area when nothing says otherwise.
bool IsCommonByDefault(PAGE_BTN_E id);

// "1_2_4" for the list 1, 2, 4; an empty text for an empty list.
QString Join(const BtnList& list);

// The stored "Common_btn" and "Base_btn" values completed with the default places; only the
// modules the rule allows are kept. Unknown, repeated and doubly placed ids are skipped; a
// negative one is left to the rule, which refuses it. The rule takes the stored number.
void Load(const QString& commonText,
          const QString& basicText,
          const std::function<bool(int)>& allowed,
          BtnList& common,
          BtnList& basic);

// The index of the first geometry holding the point (edges included), -1 for none.
int HitIndex(const QList<QRect>& geometries, const QPoint& point);

// Moves id from the other area into target: before the button at hit, or at the end when
// the drop hit no button (hit -1).
void MoveInto(BtnList& target, BtnList& other, PAGE_BTN_E id, int hit);

// Swaps id with the entry at hit within one area; false (nothing changed) when the drop hit
// no button or id is not in the list.
bool SwapWith(BtnList& list, PAGE_BTN_E id, int hit);

} // namespace BtnLayout
