/*
 * Shows the access control persons from the library in a tickable, filterable table, and the cards
 * of one selected person in a second table. The list m_persons is the model's source: each load,
 * refresh or event handled here updates it first and then hands it to the model through
 * SetPersonList. Add, Edit and Delete act on the ticks, while Assign and the card table act on the
 * current person. Library events reach Update on the library's thread and are handled in
 * EventReportSlot, which patches m_persons instead of reloading the whole list.
 */
#include "access/accessctrl_peopleform.h"
#include "ui_accessctrl_peopleform.h"

#include "access/accessctrl_card_dlg.h"
#include "access/accessctrl_person_dlg.h"
#include "access/acs_person_model_ex.h"
#include "access/acs_person_rules.h"
#include "access/acs_person_view_ex.h"
#include "base/svc.h"
#include "common/cell_button_row.h"
#include "common/column_fit.h"
#include "common/my_messag_box.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

namespace {

// The number column also holds each card's id under Qt::UserRole, which DeleteCardSlot reads back
// to find the card behind a row's delete button.
const int kCardNumberColumn = 1;
const int kCardOperationColumn = 2;

// Shows the library's text for a nonzero result code; every library failure in this form is
// reported through it.
void showPersonError(int rc)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

} // namespace

AccessCtrlPersonForm::AccessCtrlPersonForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AccessCtrlPersonForm)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                         QStringLiteral(":/pic/button/add_active.png"),
                         QString());
    ui->btnModify->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"),
                            QStringLiteral(":/pic/button/edit_active.png"),
                            QString());
    ui->btnDelete->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                            QStringLiteral(":/pic/button/del_active.png"),
                            QString());
    ui->btnBind->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                          QStringLiteral(":/pic/button/add_active.png"),
                          QString());
    ui->frame_2->setObjectName(QStringLiteral("PanelFrame5"));
    ui->frame_3->setObjectName(QStringLiteral("FramePeopleform1"));

    // The model is built over the view and m_persons and sorted ascending by column 1 before any
    // person is loaded.
    m_model = new AcsPersonModelEx(ui->tableViewPerson, m_persons, nullptr);
    ui->tableViewPerson->setModel(m_model);
    m_model->sort(1, Qt::AscendingOrder);
    SetUpTables();

    // Pressing the header of column 0 toggles every tick, and a selection in the view reloads that
    // person's cards.
    connect(ui->tableViewPerson->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AccessCtrlPersonForm::onPersonViewHeaderClicked);
    connect(ui->tableViewPerson, &AcsPersonViewEx::SelectPersonSignal, this,
            &AccessCtrlPersonForm::SelectPersonSlot);
    // Emitted on the library's thread, so the slot runs queued on the UI thread.
    connect(this, &AccessCtrlPersonForm::EventReportSignal, this,
            &AccessCtrlPersonForm::EventReportSlot);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AccessCtrlPersonForm::onFilter);
    // From here until the destructor detaches it, the service delivers access group events to
    // Update.
    Svc()->AttachServiceEvent(this, EVT_GROUP_ACCESS);
}

AccessCtrlPersonForm::~AccessCtrlPersonForm()
{
    // Events are detached first so none arrives during teardown; the view drops the model before
    // the model is deleted, since nothing else deletes it.
    Svc()->DetachServiceEvent(this, EVT_GROUP_ACCESS);
    ui->tableViewPerson->setModel(nullptr);
    delete m_model;
    delete ui;
}

void AccessCtrlPersonForm::SetUpTables()
{
    // Eight starting widths, one per person column, with column 0 the narrow tick column.
    const int personWidths[] = {20, 100, 80, 150, 100, 100, 100, 150};
    for (int column = 0; column < 8; ++column)
        SetColumnWidth(ui->tableViewPerson, column, personWidths[column]);
    // Names, ID and phone numbers show whole; the remarks take what is left.
    ColumnFit::Install(ui->tableViewPerson, {1, 2, 3, 4, 5, 6});

    QTableWidget* cards = ui->tableWidgetCard;
    cards->setColumnCount(3);
    cards->setHorizontalHeaderLabels({tr("No."), tr("Card Number"), tr("Operation")});
    SetColumnWidth(cards, 0, 50);
    SetColumnWidth(cards, kCardNumberColumn, 100);
    SetColumnWidth(cards, kCardOperationColumn, 30);
    ColumnFit::Install(cards, {kCardNumberColumn});
    // The operation column, the last one, stretches to the table's edge.
    cards->horizontalHeader()->setStretchLastSection(true);
    cards->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cards->verticalHeader()->hide();
    cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are never selected or edited; the only interaction is the delete button placed in each
    // row.
    cards->setSelectionMode(QAbstractItemView::NoSelection);
    cards->setMouseTracking(true);
}

AcsPersonViewEx* AccessCtrlPersonForm::PersonView() const
{
    return ui->tableViewPerson;
}

QTableWidget* AccessCtrlPersonForm::CardTable() const
{
    return ui->tableWidgetCard;
}

COMMON_ID AccessCtrlPersonForm::CurrentPerson() const
{
    return ui->tableViewPerson->CurrentPerson();
}

void AccessCtrlPersonForm::SetCurrentPerson(COMMON_ID personId)
{
    ui->tableViewPerson->SetCurrentPerson(personId);
}

void AccessCtrlPersonForm::ResetData()
{
    ++m_resets;
    m_persons.clear();
    // Ticks are cleared along with the list, so no id from the previous login stays ticked.
    m_model->Ticks().Clear();
    m_model->SetPersonList(m_persons);
    SetCurrentPerson(-1);
    // -1 means no person, which empties the card table.
    SelectPersonSlot(-1);
    // A tab that is already showing gets no further show event to load the list.
    if (isVisible())
        LoadPersons();
}

void AccessCtrlPersonForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing reloads the list, so returning to the tab picks up changes and drops the
    // current person and its card rows.
    LoadPersons();
}

void AccessCtrlPersonForm::LoadPersons()
{
    std::list<CAcsPerson> persons;
    const int rc = Svc()->GetACSPersonlist(persons);
    if (rc)
        showPersonError(rc);
    // On failure the list becomes empty rather than keeping old rows, unlike RefreshPersonList,
    // which keeps the old list when the call fails.
    m_persons = rc ? std::list<CAcsPerson>() : persons;
    m_model->SetPersonList(m_persons);
    SetCurrentPerson(-1);
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::RefreshPersonList()
{
    // The scroll value is read before the model is refilled and written back afterwards, so the
    // user stays at the same place in the table.
    QScrollBar* scroll = ui->tableViewPerson->verticalScrollBar();
    const int position = scroll->value();
    std::list<CAcsPerson> persons;
    if (const int rc = Svc()->GetACSPersonlist(persons)) {
        showPersonError(rc);
        return;
    }
    m_persons = persons;
    QSet<qint64> ids;
    for (const CAcsPerson& p : m_persons)
        ids.insert(p.id);
    // Ticks of persons no longer listed are dropped, so Edit and Delete never act on a missing id;
    // for example, ticks {4, 7} with person 7 gone become {4}.
    m_model->Ticks().KeepOnly(ids);
    m_model->SetPersonList(m_persons);
    // SetPersonList shows the whole list, so the stored search keyword has to be applied again.
    if (!m_keyword.isEmpty())
        m_model->FilterPersons(m_keyword);
    m_model->Refresh();
    scroll->setValue(position);
}

void AccessCtrlPersonForm::onFilter(const QString& keyword)
{
    // The keyword is kept for RefreshPersonList, and the card table is then reloaded for the
    // current person.
    m_model->FilterPersons(keyword);
    m_keyword = keyword;
    SelectPersonSlot(CurrentPerson());
}

void AccessCtrlPersonForm::onPersonViewHeaderClicked(int column)
{
    // Only the tick column's header toggles ticks; presses on other sections do nothing here.
    if (column == 0)
        m_model->ToggleAllTicks();
}

// The shared ending of Add and Edit: no current person, a fresh list from the library and an empty
// card table.
void AccessCtrlPersonForm::AfterPersonDialog()
{
    SetCurrentPerson(-1);
    RefreshPersonList();
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::on_btnAdd_clicked()
{
    AccessCtrlPersonDlg dialog(-1, this);
    if (dialog.exec() == QDialog::Accepted)
        AfterPersonDialog();
}

void AccessCtrlPersonForm::on_btnModify_clicked()
{
    // Edit needs exactly one tick: with none or two ticked, the message shows and no dialog opens.
    const QList<qint64>& ticked = m_model->Ticks().Ids();
    if (ticked.size() != 1) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    AccessCtrlPersonDlg dialog(ticked.first(), this);
    if (dialog.exec() == QDialog::Accepted)
        AfterPersonDialog();
}

void AccessCtrlPersonForm::on_btnDelete_clicked()
{
    const QList<qint64> ticked = m_model->Ticks().Ids();
    if (ticked.isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one item."));
        return;
    }
    // Only answer 1 from the message box goes on to delete.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> items;
    for (qint64 id : ticked) {
        CBatchTaskResult item;
        item.m_llId = id;
        // Each ticked id becomes one batch item with its result set to 0 before the call, and on
        // success the same items go to ShowBatchResult.
        item.m_nResult = 0;
        items.push_back(item);
    }
    if (const int rc = Svc()->BatchDeleteACSPerson(items))
        showPersonError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    // Ticks are cleared whether or not the call failed, and the list is then reloaded from the
    // library.
    m_model->Ticks().Clear();
    SetCurrentPerson(-1);
    RefreshPersonList();
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::on_btnBind_clicked()
{
    // Assign works on the current person, the one selected in the view, not on the ticks.
    const COMMON_ID personId = CurrentPerson();
    if (personId == -1) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    QString name;
    const auto listed = std::find_if(m_persons.begin(), m_persons.end(),
                                     [personId](const CAcsPerson& p) { return p.id == personId; });
    // The name is taken from the cached list; if the person is missing or the name is empty, it is
    // queried, and a failed query opens no dialog.
    if (listed != m_persons.end())
        name = QString::fromUtf8(listed->name.c_str(), int(listed->name.size()));
    if (name.isEmpty()) {
        CAcsPerson queried;
        queried.id = personId;
        if (const int rc = Svc()->ACSPersonCtrl(ACS_PERSON_QUERY, queried)) {
            showPersonError(rc);
            return;
        }
        name = QString::fromUtf8(queried.name.c_str(), int(queried.name.size()));
    }
    AccessCtrlCardDlg dialog(personId, name, this);
    // An accepted dialog reloads the cards so the new card appears.
    if (dialog.exec() == QDialog::Accepted)
        SelectPersonSlot(CurrentPerson());
}

void AccessCtrlPersonForm::SelectPersonSlot(COMMON_ID personId)
{
    QTableWidget* cards = ui->tableWidgetCard;
    // Rows are always removed first, so -1 or a failed query leaves the table empty.
    cards->clearContents();
    cards->setRowCount(0);
    if (personId == -1)
        return;
    std::list<CAcsPersonCard> list;
    // A failed query shows as a person without cards.
    Svc()->GetACSPersonCardList(personId, list);
    cards->setRowCount(int(list.size()));
    int row = 0;
    for (const CAcsPersonCard& card : list)
        AddCardRow(row++, card);
}

void AccessCtrlPersonForm::AddCardRow(int row, const CAcsPersonCard& card)
{
    QTableWidget* cards = ui->tableWidgetCard;
    // Rows are numbered from 1 for display, independent of the card ids.
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setTextAlignment(Qt::AlignCenter);
    cards->setItem(row, 0, number);
    auto* cardNumber =
        new QTableWidgetItem(QString::fromUtf8(card.cardNumber.c_str(), int(card.cardNumber.size())));
    cardNumber->setTextAlignment(Qt::AlignCenter);
    cardNumber->setData(Qt::UserRole, qlonglong(card.id));
    cards->setItem(row, kCardNumberColumn, cardNumber);

    // The button sits in a zero-margin container with a layout so that it stays centred in the
    // cell.
    auto* container = new QWidget(cards);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* remove = new QPushButton(container);
    remove->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
    remove->setToolTip(tr("Delete"));
    layout->addWidget(remove, 0, Qt::AlignCenter);
    // All row buttons share one slot, which finds its row from the sender.
    connect(remove, &QPushButton::clicked, this, &AccessCtrlPersonForm::DeleteCardSlot);
    cards->setCellWidget(row, kCardOperationColumn, container);
}

void AccessCtrlPersonForm::DeleteCardSlot()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // KeyItem maps the clicked button back to the card number item of its row; a null result ends
    // the slot without a library call.
    QTableWidgetItem* item = CellButtonRow::KeyItem(
        ui->tableWidgetCard, button, kCardNumberColumn, 3, OMNILO_LOG_SITE);
    if (!item)
        return;
    const qint64 cardId = item->data(Qt::UserRole).toLongLong();
    if (const int rc = Svc()->DeleteACSPersonCardInfo(cardId)) {
        showPersonError(rc);
        return;
    }
    // The card table is rebuilt from the library rather than having just the one row removed.
    SelectPersonSlot(CurrentPerson());
}

void AccessCtrlPersonForm::Update(CEventBean* event)
{
    // Null or empty events are ignored, so no signal is emitted for them.
    if (!event || event->items.empty())
        return;
    const int type = event->eventType;
    // The operation compared against the WALL_OP values in EventReportSlot comes from lParam2.
    const int operation = int(event->lParam2);
    // One signal a person, so that a batch deletion removes every row it names.
    for (const CEventValueItem& item : event->items)
        emit EventReportSignal(type, operation, item.id);
}

void AccessCtrlPersonForm::EventReportSlot(int type, int operation, qint64 personId)
{
    // A card change reloads the current person's cards, whichever person the event names.
    if (type == EVT_ACS_PERSON_CARD_CHANGED) {
        SelectPersonSlot(CurrentPerson());
        return;
    }
    if (type != EVT_ACS_PERSON_CHANGED)
        return;
    bool changed = false;
    if (operation == WALL_OP_DELETED) {
        // ApplyDeleted reports whether the person was in the list; only then is its tick removed
        // and the table refreshed.
        changed = AcsPersonRules::ApplyDeleted(m_persons, personId);
        if (changed)
            m_model->Ticks().Untick(personId);
    } else if (operation == WALL_OP_ADDED || operation == WALL_OP_MODIFIED) {
        CAcsPerson queried;
        queried.id = personId;
        // Added and modified persons are read back from the library; if the query fails the event
        // is dropped and the list keeps its old state.
        if (Svc()->ACSPersonCtrl(ACS_PERSON_QUERY, queried) != 0)
            return;
        changed = operation == WALL_OP_ADDED ? AcsPersonRules::ApplyAdded(m_persons, queried)
                                             : AcsPersonRules::ApplyModified(m_persons, queried);
    }
    // An event that changed nothing, such as deleting a person not in the list, leaves the table,
    // the scroll and the current person untouched.
    if (changed)
        FinishPersonChange();
}

void AccessCtrlPersonForm::FinishPersonChange()
{
    QScrollBar* scroll = ui->tableViewPerson->verticalScrollBar();
    const int position = scroll->value();
    // Works like RefreshPersonList but from the patched list, without a library call.
    m_model->SetPersonList(m_persons);
    m_model->Refresh();
    SetCurrentPerson(-1);
    SelectPersonSlot(-1);
    scroll->setValue(position);
}
