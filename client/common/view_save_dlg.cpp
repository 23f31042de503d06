/*
 * Sets up the save choice as two exclusive radio buttons, Save and Save As, with the name field
 * enabled only while Save As is checked. SetCurView picks the starting choice and OK checks the
 * typed name. After the dialog is accepted, the caller reads the result with GetSaveAsName.
 */
#include "common/view_save_dlg.h"

#include "ui_view_save_dlg.h"

#include "common/pop_info.h"

#include <QButtonGroup>

ViewSaveDlg::ViewSaveDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ViewSaveDlg)
    , m_choice(new QButtonGroup)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed after setupUi connected the slots by the designer names.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->oViewName->SetEditType(CustomEdit::Text, 20, 1);
    m_choice->setExclusive(true);
    m_choice->addButton(ui->btnSave);
    m_choice->addButton(ui->btnSaveAs);
    connect(ui->btnSaveAs, &QRadioButton::toggled, ui->oViewName, &QWidget::setEnabled);
}

ViewSaveDlg::~ViewSaveDlg()
{
    delete m_choice;
    delete ui;
}

void ViewSaveDlg::SetCurView(long long id, const QString& name)
{
    if (id < 1) {
        ui->btnSave->setEnabled(false);
        // The name field is enabled explicitly because, if Save As was already checked, setChecked
        // emits no toggled signal and the connection would not run.
        ui->btnSaveAs->setChecked(true);
        ui->oViewName->setEnabled(true);
        return;
    }
    ui->btnSave->setText(tr("Save (%1)").arg(name));
    ui->btnSave->setChecked(true);
    ui->oViewName->setEnabled(false);
}

bool ViewSaveDlg::GetSaveAsName(QString& name) const
{
    if (!ui->btnSaveAs->isChecked())
        return false;
    name = ui->oViewName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
    if (ui->btnSaveAs->isChecked() && ui->oViewName->text().isEmpty()) {
        PopInfo::Show(0, tr("The name cannot be empty."));
        return;
    }
    accept();
}

void ViewSaveDlg::on_btnCancel_clicked()
{
    reject();
}
