#pragma once

#include "user_records.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// The user pages' rules, apart from their widgets.
namespace UserRules {

// The users a logged-in user sees: those of a lower rank, and himself.
QList<CUserBean> VisibleUsers(const std::list<CUserBean>& all, const CUserBean& me);
// The levels the level box offers, in order. Adding offers every level below one's own;
// editing oneself only one's own level.
QList<int> OfferedLevels(int myLevel, bool editingSelf);

enum class OkCheck { Fine, NoName, PasswordsDiffer, AdminPasswordMissing, NoLevel };
// The user dialog's checks, in the order they are made.
OkCheck CheckOk(const QString& name, const QString& password, const QString& confirm,
                bool adminLevel, bool levelOffered);
// The password a record is sent with: the stored text when the box still holds it, else the
// Encrypt form of what was typed.
std::string PasswordToSend(bool addMode, const QString& typed, const std::string& stored);

} // namespace UserRules

// The permission side of the user dialog: which rows a level lists, and how ticks in the
// table and in the resource trees become the record's menu and resource rights.
namespace PermissionRules {

enum class Tabs { None, Camera, Device, Both };

// Whether a level's resource lists name what is withheld (levels 0 and 1) rather than what
// is granted (levels 2 and above), as the library reads them.
bool ListsWithheld(int level);
// What a user holds by his level and record: level 0 everything, level 1 a right on every
// resource its list does not withhold, levels 2 and above on the listed ones.
bool Holds(const CUserBean& user, int id);
bool HoldsOn(const CUserBean& user, int id, int level, qint64 resource);
// HoldsOn of every resource, the user's list looked up once: for a tree asking node by node.
std::function<bool(qint64 resource)> HoldsOnEach(const CUserBean& user, int id, int level);

// The rows of a level; levels 2 and above are never offered 300, 605, 900, 1000 and 1100.
QList<int> Rows(int level);
// The levels a permission is stored at; a reset also stores 501 at both.
QList<int> LevelsOf(int id, bool reset = false);
Tabs TabsOf(int id);
// The defaults of a level: levels 0 and 1 every permission on all resources, others none.
void Reset(CUserBean& user, int level);
// The rows whose permission the record grants.
QList<int> Ticked(const CUserBean& user, const QList<int>& rows);
// A row ticked or unticked.
void SetGranted(CUserBean& user, int id, bool granted);
// The header's tick-all: every row granted (existing lists kept), or every right cleared.
void GrantRows(CUserBean& user, const QList<int>& rows);
void ClearAll(CUserBean& user);
// The ids to tick in a resource tree for a permission at a level; `entry` tells whether
// the record holds that level at all. Levels 0 and 1 store withheld ids, others granted ids.
QList<qint64> TreeTicks(const CUserBean& user, int id, int level, bool adminLevel,
                        const QList<qint64>& all, bool* entry = nullptr);
// Stores the ticks of a resource tree; true when this granted the permission anew. Listed
// resources the tree does not show (not offered to the one editing) stay as they were.
bool StoreTreeTicks(CUserBean& user, int id, int level, bool adminLevel,
                    const QList<qint64>& ticked, const QList<qint64>& all);
// Two-way audio and alarm configuration of an administrator: ticking one level while the
// other tree has nothing ticked stores the other level with every resource withheld.
void FillOtherLevel(CUserBean& user, int id, int otherLevel, bool otherTreeTicked,
                    const QList<qint64>& otherAll);

} // namespace PermissionRules
