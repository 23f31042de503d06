#pragma once

#include "alarm_plan_records.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QAction;
class QButtonGroup;
class QMenu;

namespace Ui {
class AlarmConfigLinkInfo;
}

// The wizard's first step: the plan's name, time template, state, remarks and alarm sound
// text. It writes nothing to the library; it reads the templates and asks about the name.
class AlarmConfigLinkInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkInfo(QWidget* parent);
    ~AlarmConfigLinkInfo() override;

    void SetPlanInfo(const CAlarmPlanBean& plan);
    // Writes every field of the step into the plan, never its id.
    void GetPlanInfo(CAlarmPlanBean& plan);
    // False, after its message, for an empty name.
    bool CheckName();
    // True, after its message, when the library refuses the name for this plan id.
    bool IsNameUsed(int planId);
    int TemplateIndex() const;
    void ClearTemplate();

    // The stored form (toStored) or the shown form of a sound text, in place.
    void ConvertSoundText(bool toStored, QString& text) const;

    QMenu* expressionMenuForTest() const { return expressionMenu; }

public slots:
    void OnActiveTemplate();
    void OnSoundTextChanged();
    void OnTriggered(QAction* action);

private:
    void UpdateExpressionMenu();
    void LoadTemplates();

    Ui::AlarmConfigLinkInfo* ui; // owned
    QButtonGroup* soundGroup;    // owned, no parent
    QMap<int, QString> expressionMap;
    QMenu* expressionMenu; // owned, no parent
    bool m_templateConnected = false;
};
