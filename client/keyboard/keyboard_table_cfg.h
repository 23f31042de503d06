#pragma once

#include "event_records.h"
#include "observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <initializer_list>

class KeyboardInfoModel;
class SearchEdit;
class TableViewEx;

// Base of the keyboard page's camera and wall tables: the table's wiring, the reload on the
// library's update kinds, the header toggle, and the choice of the entries an edit or a
// delete means. The subclasses hold the entries and make the calls of their kind.
class KeyboardTableCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    ~KeyboardTableCfg() override;

    // Called on the library's thread: reads the update kind and nothing else.
    void Update(CEventBean* event) override;

signals:
    void sendRefresh();
    // The device tree changed: names shown may have changed.
    void sendNamesChanged();

protected:
    KeyboardTableCfg(QWidget* parent, std::initializer_list<long long> kinds);

    // Sorts by the name column while the list is empty, sets up the view, wires the search
    // box and the queued reload, loads the table and starts listening.
    void SetupTable(TableViewEx* view, KeyboardInfoModel* model, SearchEdit* search,
                    const QList<int>& widths, int sortColumn);
    // Also hears of device tree changes, which OnNamesChanged answers on the UI thread.
    void WatchNames();
    // Stops the callbacks before the subclass's form goes.
    void StopListening();
    virtual void OnNamesChanged() {}

    // Reads the numbering into the entry list inside a model reset; the code of the read.
    // A failed read leaves the list and the table as they were.
    virtual int FetchEntries() = 0;
    // Takes the entries at the positions out of the list (every entry equal to one of
    // them), inside one model reset.
    virtual void DropEntries(const QList<int>& positions) = 0;
    // Removes the entry at the position in the library; its code.
    virtual int RemoveEntry(int position) = 0;

    // A reload with its failure shown; logged out there is nothing to show, and the login's
    // update loads the table.
    void Reload();
    // The position of the one ticked entry, or -1 after "Please select an item.".
    int EditPosition();
    // Asks, removes the ticked entries one by one until the library refuses one, then
    // drops those removed and clears the ticks.
    void DeleteChecked();
    void OnHeaderPressed(int section);
    void OnFilter(const QString& text);
    void OnHover(const QModelIndex& index);
    static void ShowFailure(int code);

    KeyboardInfoModel* m_model = nullptr; // owned by this widget

private:
    const QList<long long> m_kinds; // read on the library's thread, never changed
    TableViewEx* m_view = nullptr;  // not owned
    bool m_listening = false;
    bool m_watchingNames = false;
};
