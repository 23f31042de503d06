#pragma once

#include "device_records.h"
#include "emap_records.h"
#include "svc_types.h"

#include <QModelIndex>
#include <QWidget>

class TreeItem;
class TreeModel;
class TreeViewEx;

namespace Ui {
class MapRelation;
}

// "Map Resources": every map with its hot spots and hot zones as one tree, rebuilt from the
// library. Map nodes open their map; in review mode the elements of the shown map carry a
// Locate button; in edit mode the title row edits or deletes the chosen map.
class MapRelation : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLocateButton = 100;

    explicit MapRelation(QWidget* parent = nullptr);
    ~MapRelation() override;

    void SetReviewMode(bool review);
    void RequestReload();
    TreeModel* model() const { return m_model; }
    TreeViewEx* treeView() const;
    int rebuildCount() const { return m_rebuilds; }

signals:
    void sel_map(COMMON_ID id);
    void find_point(COMMON_ID id);

public slots:
    void InitModel();
    void OnSetCurrentMap(CEmapBean& map);
    void on_pushTreeItemButton(long button, QModelIndex& index);
    void OnMouseOverTreeButton(int button);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    TreeItem* addNode(const CEmapPointBean& element, TreeItem* parent, const CChannelBean* channel, bool cloud);
    void addMap(const CEmapPointBean& element, TreeItem* parent, const QString& cloudUser);
    // The current node when it is a map; otherwise a message and null.
    TreeItem* currentMapNode();

    Ui::MapRelation* ui; // owned
    TreeModel* m_model;  // owned by the widget
    CEmapBean m_current;
    bool m_review = true;
    bool m_reloadPending = false;
    int m_rebuilds = 0;
};
