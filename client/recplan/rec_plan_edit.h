#pragma once

#include "rec_plan_records.h"

#include <QList>
#include <QWidget>

class QAction;
class QActionGroup;
class PlanModel;
struct PlanRow;
class RecPlanTableViewEx;

namespace Ui {
class RecPlanEdit;
}

// Edits one week plan: the template menu, the week plan table with its holiday entries,
// Clear and, in template mode, Rename and Save. Mode 0 a camera's plan, 1 templates, 2 a
// patrol plan.
class RecPlanEdit : public QWidget
{
    Q_OBJECT

public:
    explicit RecPlanEdit(QWidget* parent = nullptr);
    ~RecPlanEdit() override;

    void setPlan(const CPlanBean& plan);
    void getPlan(CPlanBean& out) const;
    void setEditorEnabled(bool on);
    void clearPlan();
    void setHolidaySupported(bool on);
    void setMode(int mode);
    void updateHolidayButton(bool on);
    void resetRows();
    void setResourceList(const QStringList& list);
    void setPlanStarted(bool on);
    bool isPlanStarted() const;
    bool checkResources();

    const CPlanTemplateBean& editedTemplate() const { return editTemplate; }
    const CPlanTemplateBean& referenceTemplate() const { return savedTemplate; }
    RecPlanTableViewEx* table() const;
    QAction* templateAction(int id) const;
    int mode() const { return editorMode; }

signals:
    void click_ok(bool& ok);

public slots:
    void on_oAddHolidayBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oClearBtn_clicked();
    void on_oEditTemp_clicked();
    void on_oSaveBtn_clicked();
    void OnDelRow();
    void OnActionTriggered(QAction* action);

private:
    void buildTemplateMenu();
    int actionIndex(QAction* action) const;
    void loadTemplate(int id);
    void refreshRows();
    void addDayRows();
    void updateCopyToList();
    void clearRows();
    void setTemplateControlsEnabled(bool on);

    Ui::RecPlanEdit* ui; // owned
    CPlanTemplateBean savedTemplate;
    CPlanTemplateBean editTemplate;
    int editorMode = 0;
    QList<PlanRow*> holidayRows; // owned
    QActionGroup* m_actions;     // owned by the editor
    QAction* templateActions[20];
    int currentTemplate = 0;
    bool holidayEnabled = true;
    PlanModel* m_model; // owned
};
