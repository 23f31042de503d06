#pragma once

#include "common/model_ex.h"

#include "face_records.h"

#include <QList>

class QTableView;

// The member table's model over the members page's list: one row a member, checks kept by
// member id, so that they follow their members when the rows are sorted.
class FaceLibMemeberModel : public ModelEx
{
    Q_OBJECT

public:
    static const int kColumnCount = 12;
    static const int kFirstAttributeColumn = 6;
    static const int kOperationColumn = 11;

    FaceLibMemeberModel(QTableView* view, QList<CFaceInfo>* members, QObject* parent);

    void InitHeaders();
    void SetHeaders(const QStringList& headers);
    // All checked, or none when all were.
    void CheckAll();
    QList<int>& CheckedIds() { return checkedIds; }

    // The native place "country province city".
    static QString NativePlace(const CFaceInfo& member);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CFaceInfo>* members; // not owned: the page's list
    QList<int> checkedIds;
};
