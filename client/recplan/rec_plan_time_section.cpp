/*
 * Strip of eight TimeSection editors, each with its own resource combo box, plus one copy-to combo
 * box and a delete button. showPeriods loads a row's periods into the editors and readPeriods
 * writes them back. Any editor that finishes an edit triggers OnTimeEdited, which checks all eight
 * periods together and emits edit_timesection only when they are valid. Combo-box choices and the
 * delete button become the copy_to, sel_resource and del_row signals, which the owning table
 * handles.
 */
#include "recplan/rec_plan_time_section.h"

#include "common/pop_info.h"
#include "recplan/plan_math.h"
#include "recplan/time_section.h"
#include "ui_rec_plan_time_section.h"

#include <QListView>
#include <QMouseEvent>

RecPlanTimeSection::RecPlanTimeSection(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RecPlanTimeSection)
{
    ui->setupUi(this);
    ui->oDeleteBtn->setObjectName(QStringLiteral("CloseBtn2"));
    // A QListView popup lets the style sheet reach the drop-down items.
    ui->comboBox->setView(new QListView(ui->comboBox));
    for (int k = 0; k < 8; ++k) {
        resourceBox(k)->setView(new QListView(resourceBox(k)));
        // Every editor reports to the same slot, so a change to any period rechecks the whole row.
        connect(section(k), &TimeSection::editingFinished, this, &RecPlanTimeSection::OnTimeEdited);
    }
    setMouseTracking(true);
}

RecPlanTimeSection::~RecPlanTimeSection()
{
    delete ui;
}

TimeSection* RecPlanTimeSection::section(int k) const
{
    TimeSection* all[] = {ui->oTimeSection1, ui->oTimeSection2, ui->oTimeSection3,
                          ui->oTimeSection4, ui->oTimeSection5, ui->oTimeSection6,
                          ui->oTimeSection7, ui->oTimeSection8};
    // Index k runs from 0 to 7 and matches the period's position in CTimePeriods; any other index
    // yields null, which section's callers here do not test for.
    return k >= 0 && k < 8 ? all[k] : nullptr;
}

QComboBox* RecPlanTimeSection::resourceBox(int k) const
{
    QComboBox* all[] = {ui->comboBox1, ui->comboBox2, ui->comboBox3, ui->comboBox4,
                        ui->comboBox5, ui->comboBox6, ui->comboBox7, ui->comboBox8};
    return k >= 0 && k < 8 ? all[k] : nullptr;
}

QComboBox* RecPlanTimeSection::copyToBox() const
{
    return ui->comboBox;
}

// Reads entries 0 to 7 of periods, so the container must hold at least eight.
void RecPlanTimeSection::showPeriods(const CTimePeriods& periods)
{
    for (int k = 0; k < 8; ++k) {
        const CTimePeriodBean& p = periods[size_t(k)];
        section(k)->fromPeriod(p);
        QComboBox* box = resourceBox(k);
        // A resourceId of -1 clears the combo box's selection instead of matching an item.
        if (p.resourceId == -1) {
            box->setCurrentIndex(-1);
            continue;
        }
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            bool ok = false;
            // The id is the text before the first '['; for example "12[Gate]" gives 12.
            // QString::left with -1 returns the whole string, so a plain "12" also parses. If no
            // item matches, the previous selection stays.
            const int id = text.left(text.indexOf(QLatin1Char('['))).toInt(&ok);
            if (ok && id == p.resourceId) {
                box->setCurrentIndex(i);
                break;
            }
        }
    }
}

void RecPlanTimeSection::readPeriods(CTimePeriods& periods) const
{
    for (int k = 0; k < 8; ++k)
        section(k)->toPeriod(periods[size_t(k)]);
}

QString RecPlanTimeSection::resourceText(int period) const
{
    QComboBox* box = resourceBox(period);
    return box ? box->currentText() : QString();
}

void RecPlanTimeSection::setResourceList(const QStringList& list)
{
    // Appends to the items already present; nothing is cleared first, unlike setCopyToList.
    for (int k = 0; k < 8; ++k)
        resourceBox(k)->addItems(list);
}

void RecPlanTimeSection::setResourceCombosVisible(bool on)
{
    for (int k = 0; k < 8; ++k)
        resourceBox(k)->setVisible(on);
}

void RecPlanTimeSection::setCopyToList(const QStringList& list)
{
    ui->comboBox->clear();
    ui->comboBox->addItems(list);
}

void RecPlanTimeSection::addCopyToItem(const QString& text)
{
    ui->comboBox->addItem(text);
}

void RecPlanTimeSection::setCopyToEnabled(bool on)
{
    ui->comboBox->setEnabled(on);
}

void RecPlanTimeSection::setDeleteVisible(bool on)
{
    ui->oDeleteBtn->setVisible(on);
}

void RecPlanTimeSection::on_oDeleteBtn_clicked()
{
    emit del_row();
}

void RecPlanTimeSection::on_comboBox_activated(int index)
{
    emit copy_to(index);
}

void RecPlanTimeSection::on_comboBox1_activated(int) { emit sel_resource(0); }
void RecPlanTimeSection::on_comboBox2_activated(int) { emit sel_resource(1); }
void RecPlanTimeSection::on_comboBox3_activated(int) { emit sel_resource(2); }
void RecPlanTimeSection::on_comboBox4_activated(int) { emit sel_resource(3); }
void RecPlanTimeSection::on_comboBox5_activated(int) { emit sel_resource(4); }
void RecPlanTimeSection::on_comboBox6_activated(int) { emit sel_resource(5); }
void RecPlanTimeSection::on_comboBox7_activated(int) { emit sel_resource(6); }
void RecPlanTimeSection::on_comboBox8_activated(int) { emit sel_resource(7); }

void RecPlanTimeSection::OnTimeEdited()
{
    int starts[8];
    int ends[8];
    for (int k = 0; k < 8; ++k)
        section(k)->readTimes(starts[k], ends[k]);
    const PlanMath::PeriodCheck check = PlanMath::checkPeriods(starts, ends);
    // A failed period with no partner means that period's start is not before its end. The message
    // numbers periods from 1, so failed == 2 reads "3".
    if (check.failed >= 0 && check.other < 0) {
        section(check.failed)->setError(true);
        PopInfo::Show(0, tr("The start time of the %1 time period should be earlier than the end time.")
                             .arg(check.failed + 1));
        // Returns before clearing other sections' error marks and without emitting, so the row
        // keeps its last accepted periods.
        return;
    }
    // With both indices set, the two periods overlap, and both are marked.
    if (check.failed >= 0) {
        section(check.failed)->setError(true);
        section(check.other)->setError(true);
        PopInfo::Show(0, tr("The %1 time period and the %2 time period overlap.")
                             .arg(check.failed + 1)
                             .arg(check.other + 1));
        return;
    }
    // Only a fully valid set clears every mark and tells the owner to take the new times.
    for (int k = 0; k < 8; ++k)
        section(k)->setError(false);
    emit edit_timesection();
}

void RecPlanTimeSection::mouseMoveEvent(QMouseEvent* event)
{
    // Unless the left button alone is held, the cursor goes back to the arrow over this strip.
    if (event->buttons() != Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}
