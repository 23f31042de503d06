/*
 * Edits the first wizard step. SetPlanInfo fills the widgets from a plan and GetPlanInfo writes
 * them back. Between the two, the sound text is converted from its stored form to its shown form
 * and back through SoundTextRules with expressionMap. The expression menu lists what
 * SoundTextRules::MissingFields reports for the current text; it is rebuilt on each text change,
 * and picking an entry inserts that field at the cursor. The template combo box is refilled from
 * the library on each SetPlanInfo, and choosing a template shows its description.
 */
#include "alarmplan/alarm_config_link_info.h"
#include "ui_alarm_config_link_info.h"

#include "alarmplan/plan_template_text.h"

#include "alarmplan/sound_text_rules.h"
#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QThread>
#include <QMenu>

AlarmConfigLinkInfo::AlarmConfigLinkInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkInfo)
    , soundGroup(new QButtonGroup)
    , expressionMenu(new QMenu)
{
    ui->setupUi(this);
    soundGroup->addButton(ui->btnEnableSound);
    soundGroup->addButton(ui->btnDisableSound);
    // Keys 0 to 4 are the expression fields; the same map drives both the menu and the sound text
    // conversion.
    expressionMap.insert(0, tr("Organization"));
    expressionMap.insert(1, tr("Device"));
    expressionMap.insert(2, tr("Alarm Source"));
    expressionMap.insert(3, tr("Alarm Time"));
    expressionMap.insert(4, tr("Alarm Type"));
    ui->btnExpression->setMenu(expressionMenu);
    ui->btnExpression->setObjectName(QStringLiteral("btnStep"));
    ui->oSoundTextEdit->setPlaceholderText(tr("Please enter text or select expression"));
    ui->checkEnable->setText(tr("Enable Alarm Plan"));
    ui->oNameEdit->SetEditType(1, 64, 1);
    ui->oDescEdit->SetLengthRange(128, 0);
    connect(ui->oSoundTextEdit, &QLineEdit::textChanged, this,
            &AlarmConfigLinkInfo::OnSoundTextChanged);
    connect(expressionMenu, &QMenu::triggered, this, &AlarmConfigLinkInfo::OnTriggered);
    // Without this call the menu would stay empty until the first text change.
    UpdateExpressionMenu();
}

AlarmConfigLinkInfo::~AlarmConfigLinkInfo()
{
    delete ui;
    // The button group and the menu were created without a parent, so nothing else deletes them.
    delete soundGroup;
    delete expressionMenu;
}

void AlarmConfigLinkInfo::LoadTemplates()
{
    ui->cbxTemplate->clear();
    std::list<CPlanTemplateInfo> templates;
    // A failed read shows the library's error text and leaves the combo box empty, since it was
    // cleared above.
    if (const int rc = Svc()->TemplateGetAll(templates)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Each item keeps its template id as qlonglong data, which SetPlanInfo searches to select the
    // plan's template.
    for (const CPlanTemplateInfo& t : templates)
        ui->cbxTemplate->addItem(PlanTemplateText::Name(t.templateId, t.name),
                                 qlonglong(t.templateId));
}

void AlarmConfigLinkInfo::SetPlanInfo(const CAlarmPlanBean& plan)
{
    LoadTemplates();
    // SetPlanInfo may run more than once; without the flag every call would add another
    // connection, and one activation would call OnActiveTemplate that many times.
    if (!m_templateConnected) {
        connect(ui->cbxTemplate, QOverload<int>::of(&QComboBox::activated), this,
                &AlarmConfigLinkInfo::OnActiveTemplate);
        m_templateConnected = true;
    }
    ui->oNameEdit->setText(QString::fromUtf8(plan.name.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(plan.remarks.c_str()));
    ui->checkEnable->setChecked(plan.enable != 0);
    if (plan.soundEnable != 0)
        ui->btnEnableSound->setChecked(true);
    else
        ui->btnDisableSound->setChecked(true);
    QString sound = QString::fromUtf8(plan.soundText.c_str());
    // The plan holds the stored form; the edit shows the converted one.
    ConvertSoundText(false, sound);
    ui->oSoundTextEdit->setText(sound);
    // The menu is rebuilt here directly rather than left to the textChanged connection.
    UpdateExpressionMenu();
    const int found = ui->cbxTemplate->findData(qlonglong(plan.templateId));
    // Falls back to the first template when the plan's id is not listed, and to no selection when
    // the list is empty; with templates 3 and 7 and a plan on template 9, template 3 is selected.
    ui->cbxTemplate->setCurrentIndex(found >= 0 ? found : (ui->cbxTemplate->count() > 0 ? 0 : -1));
    // Called by hand because setCurrentIndex does not emit activated, which fires only on a user's
    // choice.
    OnActiveTemplate();
}

void AlarmConfigLinkInfo::GetPlanInfo(CAlarmPlanBean& plan)
{
    plan.soundEnable = ui->btnEnableSound->isChecked() ? 1 : 0;
    plan.enable = ui->checkEnable->isChecked() ? 1 : 0;
    // With no selection currentData is invalid and the id becomes 0.
    plan.templateId = qint64(ui->cbxTemplate->currentData().toInt());
    plan.name = ui->oNameEdit->text().toUtf8().toStdString();
    plan.remarks = ui->oDescEdit->text().toUtf8().toStdString();
    QString sound = ui->oSoundTextEdit->text();
    ConvertSoundText(true, sound);
    plan.soundText = sound.toUtf8().toStdString();
}

bool AlarmConfigLinkInfo::CheckName()
{
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter alarm plan name."));
        return false;
    }
    return true;
}

bool AlarmConfigLinkInfo::IsNameUsed(int planId)
{
    CAlarmPlanInfo info;
    info.id = qint64(planId);
    info.name = ui->oNameEdit->text().toUtf8().toStdString();
    if (const int rc = Svc()->CheckAlarmNameExit(info)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return true;
    }
    return false;
}

int AlarmConfigLinkInfo::TemplateIndex() const
{
    return ui->cbxTemplate->currentIndex();
}

void AlarmConfigLinkInfo::ClearTemplate()
{
    ui->cbxTemplate->setCurrentIndex(-1);
}

void AlarmConfigLinkInfo::ConvertSoundText(bool toStored, QString& text) const
{
    text = SoundTextRules::Convert(toStored, text, expressionMap);
}

void AlarmConfigLinkInfo::OnActiveTemplate()
{
    CPlanTemplateInfo info;
    // On a failed read the description shown before stays.
    if (Svc()->TempGetInfo(qint64(ui->cbxTemplate->currentData().toInt()), info) == 0)
        ui->oTempDesc->setText(QString::fromUtf8(info.description.c_str()));
}

void AlarmConfigLinkInfo::OnSoundTextChanged()
{
    UpdateExpressionMenu();
}

void AlarmConfigLinkInfo::UpdateExpressionMenu()
{
    expressionMenu->clear();
    for (const QString& field :
         SoundTextRules::MissingFields(ui->oSoundTextEdit->text(), expressionMap))
        expressionMenu->addAction(field);
}

void AlarmConfigLinkInfo::OnTriggered(QAction* action)
{
    // A null action is only logged.
    if (!action) {
        Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                      "code/UI/alarmconfig_linkinfo", 336, QStringLiteral("action is null"));
        return;
    }
    const QString before = ui->oSoundTextEdit->text();
    // An expression that would pass 128 characters is not inserted: cutting it would leave
    // half a field.
    const QString after = SoundTextRules::InsertField(before, ui->oSoundTextEdit->cursorPosition(),
                                                      action->text());
    // Text left as it was, as when the field is refused, is not set again, so no textChanged fires
    // and the menu is not rebuilt.
    if (after != before)
        ui->oSoundTextEdit->setText(after);
}
