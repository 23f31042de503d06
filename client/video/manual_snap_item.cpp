/*
 * A snapshot tile that shows a thumbnail of its picture and writes a full-quality JPEG beside it;
 * SetPicFormat picks which of the two files is current. Save and Copy act on the current file, and
 * first write the remarks into it when it is a JPEG. Every save target goes into m_saveTargets.
 * DeleteOriginalImage, run when the dialog is rejected, then spares any file the operator saved
 * over.
 */
#include "video/manual_snap_item.h"
#include "ui_manual_snap_item.h"

#include "video/pane_prompts.h"

#include "common/pop_info.h"
#include "base/svc.h"
#include "base/sys_log.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace {

QString ManualSnapAbsolute(const QString& path)
{
    // Save targets and files to delete both pass through this, so the same file written with other
    // separators or relative parts still compares equal.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

ManualSnapItem::ManualSnapItem(const QString& path, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ManualSnapItem)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FrameImageItem"));
    ui->btnsave->setObjectName(QStringLiteral("SnapSave"));
    ui->btncopy->setObjectName(QStringLiteral("SnapCopy"));
    check = new QCheckBox(this);
    check->move(30, 30);
    check->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));

    QPixmap picture(path);
    if (!picture.isNull())
        ui->labelpic->setPixmap(
            picture.scaled(152, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    originalPath = path;
    currentPath = QDir::toNativeSeparators(path);
    // Example: C:\snap\a.bmp gives C:\snap\a.jpg. A picture that already ends in .jpg gets its own
    // path, and the save below rewrites it at quality 100.
    jpegPath = currentPath.left(currentPath.lastIndexOf(QLatin1Char('.')) + 1)
               + QStringLiteral("jpg");
    QImage image(currentPath);
    if (!image.isNull())
        image.save(jpegPath, nullptr, 100);

    const QString name = currentPath.mid(currentPath.lastIndexOf(QDir::separator()) + 1);
    // The last four characters, a three-letter extension and its dot, are dropped: a.bmp shows as
    // a.
    ui->labelpicname->setText(name.left(name.size() - 4));
    // Example: /data/snap/cam1/a.bmp shows snap, the parent of the picture's folder.
    ui->labelfolder->setText(QFileInfo(path).dir().absolutePath().section(QLatin1Char('/'), -2, -2));

    connect(check, &QCheckBox::stateChanged, this, &ManualSnapItem::CheckedChanged);
}

ManualSnapItem::~ManualSnapItem()
{
    delete ui;
}

bool ManualSnapItem::SavePic(QString folder)
{
    const QFileInfo target(folder);
    if (!target.exists() || !target.isDir()) {
        OMNILO_LOG(4, QStringLiteral("File [%1] not exist").arg(folder));
        PopInfo::Show(0, tr("Failed to save the picture to %1.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // Remarks are written first so that the copied JPEG carries them.
    WriteMarks();
    const QString source = QDir::fromNativeSeparators(currentPath);
    // The saved file keeps the current file's name, so the chosen format decides its extension.
    const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
    const QString path =
        QDir::toNativeSeparators(target.absoluteFilePath() + QLatin1Char('/') + name);
    // Kept at closing even when the copy fails: the operator chose to keep this file.
    m_saveTargets.insert(ManualSnapAbsolute(path));
    if (QFile::copy(currentPath, path))
        return true;
    // An existing file is never replaced: that fails as well.
    OMNILO_LOG(4, QStringLiteral("Copy [%1] to [%2] failed").arg(currentPath, path));
    PopInfo::Show(0, tr("Failed to save the picture to %1.").arg(path));
    return false;
}

void ManualSnapItem::SetPicFormat(int value)
{
    format = value;
    // Any value other than 1 selects the original file; format also decides whether WriteMarks
    // acts.
    currentPath = value == 1 ? jpegPath : originalPath;
}

void ManualSnapItem::DeleteOriginalImage()
{
    // When the picture was already a JPEG both paths name the same file, and the second pass finds
    // it gone.
    for (const QString& file : {jpegPath, originalPath}) {
        if (QFile::exists(file) && !m_saveTargets.contains(ManualSnapAbsolute(file)))
            QFile::remove(file);
    }
}

void ManualSnapItem::SetPicMarks(QString text)
{
    marks = text;
}

void ManualSnapItem::on_btnsave_clicked()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    const QString folder =
        PanePrompts::ChooseFolder(this, tr("Save"), QString::fromStdString(param.imgPath));
    if (!folder.isEmpty())
        SavePic(folder);
}

void ManualSnapItem::on_btncopy_clicked()
{
    WriteMarks();
    // The clipboard gets the current format's file as read from disk, after the remarks are
    // written into it.
    QApplication::clipboard()->setImage(QImage(currentPath), QClipboard::Clipboard);
}

void ManualSnapItem::CheckedChanged(int state)
{
    // A ticked tile gets an orange border, and the state is passed on so the dialog can clear its
    // select-all box.
    if (state == Qt::Checked)
        ui->frame->setStyleSheet(QStringLiteral("QFrame#FrameImageItem{border: 1px solid #FF9933;}"));
    else
        ui->frame->setStyleSheet(QString());
    emit Checked_Changed(state);
}

void ManualSnapItem::WriteMarks()
{
    // Only a current JPEG file with non-empty remarks is touched; the local 8-bit copies live
    // until the calls return.
    if (format != 1 || marks.isEmpty())
        return;
    const QByteArray text = marks.toLocal8Bit();
    const QByteArray path = currentPath.toLocal8Bit();
    Svc()->SetImageMarks(text.constData(), path.constData());
    Svc()->SetImageMarks(text.constData(), path.constData());
}
