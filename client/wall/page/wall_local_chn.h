#pragma once

#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "wall_records.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>

namespace Ui {
class WallLocalChn;
}
class TreeModel;
class TreeViewEx;

// The signal sources of the current wall: the online decoders that drive its screens with
// their local video inputs, to drag onto the wall.
class WallLocalChn : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallLocalChn(QWidget* parent = nullptr);
    ~WallLocalChn() override;

    void UpdateWall(WALL_ID wallId);
    WALL_ID wallId() const { return m_wallId.load(); }
    // Called on the service library's thread.
    void Update(CEventBean* event) override;

    TreeModel* model() const { return m_pTreeModel; }
    TreeViewEx* treeView() const;
    // The picture of an input by its kind (0 to 6) and state; empty for another kind.
    static QString InputIcon(int kind, int state);

signals:
    void update_signal();

public slots:
    void OnUpdate();
    void on_Filter(QString text);

private:
    void buildTree();

    Ui::WallLocalChn* ui;    // owned
    TreeModel* m_pTreeModel; // owned
    QString m_filter;
    std::map<DEV_ID, CDeviceBean> m_devices;
    std::list<CChannelBean> m_channels;
    // Read by the library's thread in Update.
    std::atomic<long long> m_wallId{-1};
};
