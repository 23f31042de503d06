#pragma once

#include "base/svc.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;

// What every page of the configuration dialog shares: it edits one record by id, keeps the
// record as last read or stored, stores only what changed, and restores the defaults on
// Default after a question. Texts of Default depend on the page's kind.
class SysConfigPage : public QWidget
{
    Q_OBJECT
public:
    enum Kind { ClientKind, SystemKind };

    SysConfigPage(int configId, Kind kind, QWidget* parent);

    int ConfigId() const { return m_configId; }
    // Reads the record into the widgets and the stored copy.
    virtual void LoadConfig() = 0;
    // 0 when nothing changed or the store succeeded, else the code of the store.
    virtual int SaveConfig() = 0;

    static QString SavedText(Kind kind);
    static QString FailedText(Kind kind);

protected:
    // The Default flow: ask, reset, reload and tell; true when the defaults were restored.
    bool RestoreDefaults();

    // Combo boxes carry their codes as item data; a code no entry has selects nothing.
    static void AddItems(QComboBox* box, const QList<QPair<QString, int>>& items);
    static void SelectData(QComboBox* box, int value);
    // The current entry's code, or the stored one when the box has no current entry.
    static int DataOf(const QComboBox* box, int stored);
    // The same for an exclusive button group whose ids are the codes.
    static void SelectId(QButtonGroup* group, int value);
    static int IdOf(const QButtonGroup* group, int stored);

    template<class Record>
    int StoreIfChanged(Record& stored, const Record& edited)
    {
        if (edited == stored)
            return 0;
        const int rc = Svc()->SetSysConfig(m_configId, edited);
        if (rc == 0)
            stored = edited;
        return rc;
    }

private:
    int m_configId;
    Kind m_kind;
};
