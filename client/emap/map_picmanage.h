#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class PicListItem;

namespace Ui {
class MapPicManage;
}

// The map picture library as a grid of thumbnails ending in the add tile, which imports
// image files. Picture ids stay 64-bit.
class MapPicManage : public QWidget
{
    Q_OBJECT
public:
    // Picks the files to import (parent, caption, filter); QFileDialog::getOpenFileNames by
    // default, replaced by tests.
    using FileChooser = std::function<QStringList(QWidget*, const QString&, const QString&)>;
    static void SetFileChooser(FileChooser chooser);

    explicit MapPicManage(QWidget* parent = nullptr);
    ~MapPicManage() override;

    void loadPicList(long long currentId);
    // -1 when no picture (or the add tile) is current.
    long long currentPicId() const;
    void selectedPicIds(QList<long long>& ids) const;
    void setMultiSelect();
    void removePicItem(long long id);
    PicListItem* addTile() const;
    QListWidget* listWidget() const;

signals:
    // The thumbnails made from their pictures, off the UI thread, are in the list.
    void thumbnailsDecoded();
    // The files chosen at the add tile were checked and decoded off the UI thread and the
    // accepted ones stored, up to the first refused.
    void picturesAdded();

public slots:
    void onItemClicked(QListWidgetItem* item);

private:
    struct PreparedPicture;
    void addPictures(const QStringList& files);
    static QList<PreparedPicture> preparePictures(const QStringList& files);
    bool storePicture(const PreparedPicture& prepared);
    static PicListItem* picItem(QListWidgetItem* item);
    void decodeThumbnails(const QList<QPair<long long, QString>>& pictures);

    Ui::MapPicManage* ui; // owned
    QStringList m_thumbNames;
    int m_thumbGeneration = 0;
    bool m_importing = false;
};
