#pragma once

#include "keyboard/keyboard_info_model.h"

#include "netkb_records.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The camera table of the keyboard page over the page's entry list: check, keyboard number,
// the camera's name as the library gives it now, the stream a call opens.
class CameraInfoModelEx : public KeyboardInfoModel
{
    Q_OBJECT

public:
    CameraInfoModelEx(QTableView* view, QList<CNetKBCameraInfo>* entries, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Names are read once and kept, as sorting and filtering read every row's; the device
    // tree's change makes them read again.
    void ForgetNames();

protected:
    int IdAt(int row) const override { return m_entries->at(row).keyboardNo; }
    void SwapRows(int a, int b) override { m_entries->swapItemsAt(a, b); }

private:
    QString NameOf(qint64 cameraId) const;

    QList<CNetKBCameraInfo>* m_entries; // not owned
    mutable QHash<qint64, QString> m_names;
    const QStringList m_streamTexts; // by stream type, translated once
};
