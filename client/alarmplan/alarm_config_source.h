#pragma once

#include "alarm_plan_records.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

class AlarmConfigSrcList;
class AlarmSrcPanel;
class TreeItem;
class TreeModel;

namespace Ui {
class AlarmConfigSource;
}

// The wizard's second step: a tree of alarm groups and types, the devices or channels that
// can raise the chosen type, and the plan's selected sources.
class AlarmConfigSource : public QWidget
{
    Q_OBJECT
public:
    // What the panel offers for a group, and the source a ticked id becomes.
    struct GroupFilter
    {
        int mask = 0;
        int channelType = 10;
        int bell = 2;
    };
    static GroupFilter FilterOf(int group, int type);
    static CAlarmSrcBean MakeSource(int group, int type, qint64 id);

    explicit AlarmConfigSource(QWidget* parent);
    ~AlarmConfigSource() override;

    void LoadSources(const std::list<CAlarmLinkRule>& rules);
    void GetSources(QList<CAlarmSrcBean>& out) const;

    int CurrentGroup() const { return m_group; }
    int CurrentType() const { return m_type; }
    TreeModel* typeModel() const { return m_model; }
    AlarmSrcPanel* panel() const;
    AlarmConfigSrcList* srcList() const;

public slots:
    void InitAlarmType();
    void OnClickAlarmTypeTree(long buttonId, QModelIndex& index);
    void on_btnAdd_clicked();
    void SelchlChanged();
    void OnMouseOverTreeButton(int buttonId);

private:
    TreeItem* AddGroupNode(int code);
    void AddTypeNode(int code, long long type, TreeItem* groupNode);
    bool TickedIds(QList<qlonglong>& ids, bool prompt) const;

    Ui::AlarmConfigSource* ui; // owned
    int m_group = 5009;
    int m_type = -1;
    TreeModel* m_model; // owned
};
