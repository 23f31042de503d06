#pragma once

#include "event_records.h"
#include "observer.h"
#include "video/pending_events.h"

#include <QModelIndex>
#include <QWidget>

class TreeModel;

namespace Ui {
class FaceCustomProperty;
}

// The five custom attributes of face library members: renames one, enables or disables one.
// The list follows the library's attribute events.
class FaceCustomProperty : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    enum Button { EditButton = 0, EnableButton = 1, DisableButton = 2 };

    explicit FaceCustomProperty(QWidget* parent = nullptr);
    ~FaceCustomProperty() override;

    void Refresh();
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);

public slots:
    void on_pushTreeItemButton(long button, QModelIndex& index);
    void OnMouseOverTreeButton(int button);
    void OnReportEvent(CEventBean* event);

private:
    Ui::FaceCustomProperty* ui; // owned
    TreeModel* m_model;         // owned
    PendingEvents m_pending;    // copies queued to the UI thread
};
