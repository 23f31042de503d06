/*
 * A grid of the picture library. loadPicList fills it from the service, using saved thumbnails
 * where found and decoding the rest on a pool thread, then appends the add tile. Clicking the tile
 * opens the file chooser. preparePictures checks and decodes the chosen files off the UI thread,
 * and storePicture, back on the UI thread, registers each with the service, saves its thumbnail
 * and inserts it before the tile. Each background job reports through a QFutureWatcher owned by
 * the widget. A generation counter drops stale thumbnail results, and m_importing allows one
 * import at a time.
 */
#include "map_picmanage.h"
#include "ui_map_picmanage.h"

#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "emap/map_edit_rules.h"
#include "common/map_pic_add.h"
#include "emap/map_thumb_reader.h"
#include "emap/pic_list_item.h"
#include "common_util.h"
#include "service_manager.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

// Used both as the list's icon size and as the size thumbnails are read or scaled to.
const QSize kMapThumbSize(174, 120);

// A function-local static, so SetFileChooser replaces the chooser for every instance at once.
MapPicManage::FileChooser& mapFileChooser()
{
    static MapPicManage::FileChooser chooser = [](QWidget* parent, const QString& caption,
                                                  const QString& filter) {
        return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
    };
    return chooser;
}

QImage mapThumbOf(const QImage& image)
{
    // Stretches the image to exactly 174 x 120, ignoring its aspect, to match the icon size.
    return image.scaled(kMapThumbSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void showMapPicture(PicListItem* item, const QImage& thumb, const QString& name)
{
    // A null image shows the load-failure icon.
    item->setIcon(thumb.isNull() ? QIcon(QStringLiteral(":/pic/status/load_pic_fail_2.png"))
                                 : QIcon(QPixmap::fromImage(thumb)));
    item->setText(name);
    item->setTextAlignment(Qt::AlignHCenter);
    // Picture items can be selected; the add tile has no flags.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

} // namespace

void MapPicManage::SetFileChooser(FileChooser chooser)
{
    mapFileChooser() = std::move(chooser);
}

MapPicManage::MapPicManage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPicManage)
{
    ui->setupUi(this);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setIconSize(kMapThumbSize);
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setObjectName(QStringLiteral("PicList"));
    connect(ui->listWidget, &QListWidget::itemClicked, this, &MapPicManage::onItemClicked);
}

MapPicManage::~MapPicManage()
{
    delete ui;
}

PicListItem* MapPicManage::picItem(QListWidgetItem* item)
{
    auto* pic = dynamic_cast<PicListItem*>(item);
    if (!pic)
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
    return pic;
}

void MapPicManage::loadPicList(long long currentId)
{
    std::list<CEmapPic> pictures;
    CServiceManager::GetInstance()->PicQueryElement(pictures);
    // The same folder storePicture saves thumbnails into.
    const QString thumbFolder = QString::fromStdString(CCommonUtil::GetLitPicTempDir());
    std::list<std::string> names;
    CCommonUtil::FindPicFilesInDir(thumbFolder.toStdString(), names);
    // The names found on disk, so the lookup below skips a failed load for each missing thumbnail.
    m_thumbNames.clear();
    for (const std::string& name : names)
        m_thumbNames << QString::fromStdString(name);

    QList<QPair<long long, QString>> undecoded;
    for (const CEmapPic& pic : pictures) {
        auto* item = new PicListItem(pic.id, ui->listWidget);
        const QString thumbName = MapEditRules::ThumbnailName(pic.fileName);
        QImage thumb;
        if (m_thumbNames.contains(thumbName) && thumb.load(thumbFolder + thumbName)) {
            showMapPicture(item, mapThumbOf(thumb), pic.name);
        } else {
            // Its picture may be large: shown by name now, by picture when decoded.
            showMapPicture(item, QImage(), pic.name);
            // Clears the failure icon that showMapPicture set, leaving a blank until the decoded
            // thumbnail or a failure arrives.
            item->setIcon(QIcon());
            undecoded.append({pic.id, pic.localFileName});
        }
    }
    if (!undecoded.isEmpty())
        decodeThumbnails(undecoded);
    // The tile, with id -1, is appended after every picture; addTile and storePicture rely on it
    // being last.
    auto* tile = new PicListItem(-1, ui->listWidget);
    tile->setSizeHint(QSize(174, 144));
    tile->setFlags(Qt::NoItemFlags);
    ui->listWidget->setItemWidget(tile, new MapPicAdd(this));

    // Selects the first row whose id matches; -1 matches the tile.
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        PicListItem* item = picItem(ui->listWidget->item(row));
        if (item && item->picId() == currentId) {
            ui->listWidget->setCurrentRow(row);
            break;
        }
    }
}

void MapPicManage::decodeThumbnails(const QList<QPair<long long, QString>>& pictures)
{
    using Thumbs = QList<QPair<long long, QImage>>;
    // Each call bumps the generation, so an older watcher that finishes later is ignored.
    const int generation = ++m_thumbGeneration;
    auto* watcher = new QFutureWatcher<Thumbs>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // The watcher is deleted only once control returns to the event loop, so its result can
        // still be read below.
        watcher->deleteLater();
        if (generation != m_thumbGeneration)
            return; // the list was loaded again meanwhile
        for (const auto& [id, thumb] : watcher->result()) {
            // Every row with this id is updated, keeping the name it already shows.
            for (int row = 0; row < ui->listWidget->count(); ++row) {
                PicListItem* item = dynamic_cast<PicListItem*>(ui->listWidget->item(row));
                if (item && item->picId() == id)
                    showMapPicture(item, thumb, item->text());
            }
        }
        emit thumbnailsDecoded();
    });
    // The list is captured by value, so the worker has its own copy and touches no widget.
    watcher->setFuture(QtConcurrent::run([pictures] {
        Thumbs thumbs;
        for (const auto& [id, path] : pictures) {
            // A picture stored before sizes were checked is not decoded into gigabytes.
            const bool accepted = MapEditRules::PicturePixelsAccepted(QImageReader(path).size());
            // A refused or unreadable picture yields a null image, which is shown as the failure
            // icon.
            thumbs.append({id, accepted ? MapThumbReader::Read(path, kMapThumbSize) : QImage()});
        }
        return thumbs;
    }));
}

PicListItem* MapPicManage::addTile() const
{
    const int last = ui->listWidget->count() - 1;
    // Null on an empty list; otherwise the last item, which is the tile once the list is loaded.
    return last < 0 ? nullptr : dynamic_cast<PicListItem*>(ui->listWidget->item(last));
}

QListWidget* MapPicManage::listWidget() const
{
    return ui->listWidget;
}

long long MapPicManage::currentPicId() const
{
    auto* item = dynamic_cast<PicListItem*>(ui->listWidget->currentItem());
    return item ? item->picId() : -1;
}

void MapPicManage::selectedPicIds(QList<long long>& ids) const
{
    ids.clear();
    for (QListWidgetItem* selected : ui->listWidget->selectedItems()) {
        auto* item = dynamic_cast<PicListItem*>(selected);
        // Only ids above 0 count, which leaves out the tile's -1.
        if (item && item->picId() > 0)
            ids << item->picId();
    }
}

void MapPicManage::setMultiSelect()
{
    ui->listWidget->setSelectionMode(QAbstractItemView::MultiSelection);
}

void MapPicManage::removePicItem(long long id)
{
    // Removes the first match, searching from the end; takeItem hands the item over, so it is
    // deleted here.
    for (int row = ui->listWidget->count() - 1; row >= 0; --row) {
        PicListItem* item = picItem(ui->listWidget->item(row));
        if (item && item->picId() == id) {
            delete ui->listWidget->takeItem(row);
            return;
        }
    }
}

void MapPicManage::onItemClicked(QListWidgetItem* clicked)
{
    PicListItem* item = clicked ? picItem(clicked) : nullptr;
    if (!item) {
        if (!clicked)
            OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return;
    }
    // Only the tile opens the chooser; clicking a picture just selects it.
    if (item->picId() != -1)
        return;
    addPictures(mapFileChooser()(this, tr("Choose Map"), QStringLiteral("map file(*.jpg *.png *.bmp)")));
}

// What a chosen file came to on the worker: refused with a message, or decoded with its
// thumbnail.
struct MapPicManage::PreparedPicture
{
    // Every outcome but Ready stops the import at that file.
    enum Outcome { Unreadable, Oversize, TooManyPixels, Undecodable, Ready };
    Outcome outcome = Unreadable;
    QString file;
    QImage thumb;
};

// The checks in the order the import makes them; decoding a large picture takes seconds and
// gigabytes, so it never runs on the UI thread. Stops at the first file refused.
QList<MapPicManage::PreparedPicture> MapPicManage::preparePictures(const QStringList& files)
{
    QList<PreparedPicture> prepared;
    for (const QString& file : files) {
        PreparedPicture p;
        p.file = file;
        QFile f(file);
        // The file size is checked from the open file before the header is read.
        if (!f.open(QIODevice::ReadOnly)) {
            p.outcome = PreparedPicture::Unreadable;
        } else if (!MapEditRules::PictureSizeAccepted(f.size())) {
            p.outcome = PreparedPicture::Oversize;
        } else {
            f.close();
            // The header tells the size: a picture too large to show is refused before it is
            // decoded.
            QImageReader reader(file);
            // A header that cannot be read does not refuse the file: the decode below decides, and
            // a null result counts as Undecodable.
            if (reader.canRead() && !MapEditRules::PicturePixelsAccepted(reader.size())) {
                p.outcome = PreparedPicture::TooManyPixels;
            } else {
                // Only the thumbnail is shown here: the picture is read to its size, which
                // still reads the whole file.
                p.thumb = MapThumbReader::Read(file, kMapThumbSize);
                p.outcome = p.thumb.isNull() ? PreparedPicture::Undecodable : PreparedPicture::Ready;
            }
        }
        // The refused file stays in the list so storePicture can report it.
        prepared.append(p);
        // Three files with the second over the pixel limit give two entries: Ready, then
        // TooManyPixels.
        if (p.outcome != PreparedPicture::Ready)
            break;
    }
    return prepared;
}

void MapPicManage::addPictures(const QStringList& files)
{
    // Files chosen while an import is running are dropped.
    if (files.isEmpty() || m_importing)
        return;
    m_importing = true;
    auto* watcher = new QFutureWatcher<QList<PreparedPicture>>(this);
    // Pictures are stored in order until the first false; picturesAdded is emitted even when
    // nothing was stored.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_importing = false;
        for (const PreparedPicture& prepared : watcher->result()) {
            if (!storePicture(prepared))
                break;
        }
        emit picturesAdded();
    });
    // The paths are converted on the UI thread before the worker gets them.
    const QStringList paths = [&files] {
        QStringList converted;
        for (const QString& file : files)
            converted << QString::fromStdString(CCommonUtil::ConvertFolderPath(file.toStdString()));
        return converted;
    }();
    // preparePictures is static and QtConcurrent::run copies its argument, so the worker uses
    // nothing of this widget.
    watcher->setFuture(QtConcurrent::run(&MapPicManage::preparePictures, paths));
}

bool MapPicManage::storePicture(const PreparedPicture& prepared)
{
    switch (prepared.outcome) {
    case PreparedPicture::Unreadable:
        // An unreadable file stops the import without a message.
        return false;
    case PreparedPicture::Oversize:
        PopInfo::Show(0, tr("Oversize file. Please use image under 20 M."));
        return false;
    case PreparedPicture::TooManyPixels:
        PopInfo::Show(0, tr("The picture is too large. Please use an image of at most 64 megapixels."));
        return false;
    case PreparedPicture::Undecodable:
        PopInfo::Show(1, tr("Failed to load the image (insufficient memory)."));
        return false;
    case PreparedPicture::Ready:
        break;
    }
    CEmapPic pic;
    pic.name = MapEditRules::PictureName(prepared.file);
    pic.localFileName = prepared.file;
    if (const int rc = CServiceManager::GetInstance()->PicAddElement(pic)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    // Saved into the folder loadPicList scans, named from pic.fileName after the add call, so
    // later loads can use it without decoding.
    prepared.thumb.save(MapEditRules::ThumbnailPath(
        QString::fromStdString(CCommonUtil::GetLitPicTempDir()), pic.fileName));
    auto* item = new PicListItem(pic.id);
    showMapPicture(item, prepared.thumb, pic.name);
    const int count = ui->listWidget->count();
    // Inserted before the tile, which stays last; the new item, now at count - 2, becomes current.
    ui->listWidget->insertItem(count - 1, item);
    ui->listWidget->setCurrentRow(ui->listWidget->count() - 2);
    return true;
}
