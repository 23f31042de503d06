#pragma once

#include "observer.h"
#include "service_manager.h"

#include <QWidget>

#include <list>

class AcsPersonModelEx;
class AcsPersonViewEx;
class QTableWidget;

namespace Ui {
class AccessCtrlPersonForm;
}

// The "Personnel Management" tab: the persons of the access control system, ticked for
// Edit and Delete, and the cards of the current person (the one last selected), to which
// Assign adds a card. It follows the person and card changes of other clients (group 17).
class AccessCtrlPersonForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit AccessCtrlPersonForm(QWidget* parent = nullptr);
    ~AccessCtrlPersonForm() override;

    // After a login: no persons, no ticks, no cards; the next showing loads the list.
    void ResetData();
    int ResetCount() const { return m_resets; }
    // Reloads the list after a change, keeping the ticks still valid and the scroll position.
    void RefreshPersonList();

    // Library thread: copies what the slot needs, one signal a person.
    void Update(CEventBean* event) override;

    AcsPersonViewEx* PersonView() const;
    AcsPersonModelEx* PersonModel() const { return m_model; }
    QTableWidget* CardTable() const;
    const std::list<CAcsPerson>& Persons() const { return m_persons; }

signals:
    void EventReportSignal(int type, int operation, qint64 personId);

public slots:
    void onPersonViewHeaderClicked(int column);
    void on_btnAdd_clicked();
    void on_btnModify_clicked();
    void on_btnDelete_clicked();
    void on_btnBind_clicked();
    void EventReportSlot(int type, int operation, qint64 personId);
    void onFilter(const QString& keyword);
    void SelectPersonSlot(COMMON_ID personId);
    void DeleteCardSlot();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpTables();
    void LoadPersons();
    void AfterPersonDialog();
    // After an event changed the list: shown anew, scroll kept, no current person.
    void FinishPersonChange();
    void SetCurrentPerson(COMMON_ID personId);
    COMMON_ID CurrentPerson() const;
    void AddCardRow(int row, const CAcsPersonCard& card);

    Ui::AccessCtrlPersonForm* ui; // owned
    AcsPersonModelEx* m_model;    // owned, no Qt parent
    std::list<CAcsPerson> m_persons;
    QString m_keyword;
    int m_resets = 0;
};
