/*
 * Builds the right panel of the playback page from its form, sets the styles through object names,
 * and wires the four lists and the tag controls. SetPlaybackType shows one section for the
 * playback type and checks its header button. The header buttons sit in an exclusive group, and
 * the toggled signals of three of them show or hide the matching list. A played tag row becomes a
 * play request that uses the advance and delay seconds from the two edits. File, lock and tag
 * actions are passed on as the panel's own signals.
 */
#include "playback/playback_right_panel.h"
#include "ui_playback_right_panel.h"

#include "playback/playback_custom_tag.h"

#include <QButtonGroup>

namespace {

// This is the default for the advance and delay seconds, and it is restored on every change of
// playback type.
const QString kDefaultSeconds = QStringLiteral("30");

} // namespace

PlaybackRightPanel::PlaybackRightPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackRightPanel)
    , m_headers(new QButtonGroup(this))
{
    // setupUi must run first, because the list pointers below and all the styling read widgets
    // that it creates.
    ui->setupUi(this);
    pFileView = ui->oPlayback_FileView;
    pTagView = ui->tag_listView;
    pLockFile = ui->oPlaybackLockFile;
    pPictureView = ui->oPlayback_PicView;

    // Object names select style rules, so widgets given the same name take the same look.
    ui->frame->setObjectName(QStringLiteral("RightPanel"));
    for (QFrame* section : {ui->frameFileView, ui->frameTagView, ui->frameLockView, ui->framePicView})
        section->setObjectName(QStringLiteral("frameFileView"));
    for (QPushButton* header : {ui->btnRecordFile, ui->btnTagList, ui->btnLockFile, ui->btnRecordPic}) {
        header->setObjectName(QStringLiteral("RecordFile"));
        header->setCheckable(true);
        m_headers->addButton(header);
    }
    // Because the group is exclusive, checking one header unchecks the previous one. That emits
    // toggled(false), and the slots below hide that list.
    m_headers->setExclusive(true);
    ui->frame_tag->setObjectName(QStringLiteral("PanelBackgroud10"));
    ui->btn_tagModify->setObjectName(QStringLiteral("btnEditBlack"));
    ui->btn_tagDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->frameTagPlay->setObjectName(QStringLiteral("PanelBackgroud9"));
    ui->label_advance->setObjectName(QStringLiteral("CommonLabelColor1"));
    ui->label_delay->setObjectName(QStringLiteral("CommonLabelColor1"));
    for (CustomEdit* seconds : {ui->lineEdit_Advance, ui->lineEdit_Delay}) {
        seconds->setObjectName(QStringLiteral("BlackEidt"));
        seconds->SetNumberRange(600, 5, nullptr);
        seconds->setText(kDefaultSeconds);
    }
    ui->lineSearchEdit->setObjectName(QStringLiteral("BlackEidt"));

    connect(ui->btnRecordFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(ui->btnTagList, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecTagClicked);
    connect(ui->btnLockFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecLockClicked);
    connect(ui->btn_tagModify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(ui->btn_tagDel, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    // qOverload chooses between the two OnPlayRecordTag slots. The tag view sends a bare time in
    // type 0 and a tag pointer in type 100.
    connect(pTagView, &PlaybackTagView::playRecTag, this,
            qOverload<N_TIME_T>(&PlaybackRightPanel::OnPlayRecordTag));
    connect(pTagView, &PlaybackTagView::play_RecTag, this,
            qOverload<CPlaybackTagInfo*>(&PlaybackRightPanel::OnPlayRecordTag));
    connect(pTagView, &PlaybackTagView::clear_search, this, &PlaybackRightPanel::OnClearSearch);
    connect(ui->lineSearchEdit, &SearchLineEdit::input_changed, pTagView, &PlaybackTagView::OnFilter);
    // These are signal-to-signal connections: the requests of the lock and file lists reach the
    // page unchanged.
    connect(pLockFile, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock);
    connect(pLockFile, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record);
    connect(pLockFile, &PlaybackLockFile::playRecord, this, &PlaybackRightPanel::playRecord);
    connect(pFileView, &PlaybackFileView::playRecord, this, &PlaybackRightPanel::playRecord);

    ui->lineSearchEdit->ShowPlaceholder();
    // The panel starts in type 0, which shows the file list and hides the tag and lock widgets.
    SetPlaybackType(0);
}

PlaybackRightPanel::~PlaybackRightPanel()
{
    delete ui;
}

void PlaybackRightPanel::SetPlaybackType(int type)
{
    // The tag view gets the type first, because the type decides which play signal a tag row
    // sends.
    pTagView->SetSearchType(type);
    switch (type) {
    // Type 0 also hides the tag frames, the tag list and the lock list, which the header toggles
    // may have shown in another type. It hides the delay field too, because a tag played in this
    // type sends only the advance seconds.
    case 0:
        showSection(ui->frameFileView);
        ui->btnRecordFile->setChecked(true);
        setStopAfterVisible(false);
        ui->frame_tag->hide();
        ui->frameTagPlay->hide();
        pTagView->hide();
        pLockFile->hide();
        break;
    // Type 100 shows the delay field, because a tag played here becomes a file that runs from the
    // advance before the tag time to the delay after it.
    case 100:
        showSection(ui->frameTagView);
        ui->btnTagList->setChecked(true);
        setStopAfterVisible(true);
        break;
    case 200:
        showSection(ui->frameLockView);
        ui->btnLockFile->setChecked(true);
        break;
    case 1000:
    case 2000:
    case 3000:
        showSection(ui->frameFileView);
        ui->btnRecordFile->setChecked(true);
        break;
    case 2001:
        showSection(ui->framePicView);
        ui->btnRecordPic->setChecked(true);
        break;
    // An unknown type leaves the sections as they were, but still resets the search and the
    // seconds below.
    default:
        break;
    }
    ui->lineSearchEdit->ShowPlaceholder();
    ui->lineEdit_Advance->setText(kDefaultSeconds);
    ui->lineEdit_Delay->setText(kDefaultSeconds);
}

void PlaybackRightPanel::SetTagListChecked(bool checked)
{
    ui->btnTagList->setChecked(checked);
}

void PlaybackRightPanel::SetLockListChecked(bool checked)
{
    ui->btnLockFile->setChecked(checked);
}

void PlaybackRightPanel::SetPlaySource(int source)
{
    pFileView->SetPlaySource(static_cast<RECORD_SRC_E>(source));
}

void PlaybackRightPanel::OnBtnRecFileClicked(bool on)
{
    pFileView->setVisible(on);
}

void PlaybackRightPanel::OnBtnRecTagClicked(bool on)
{
    ui->frame_tag->setVisible(on);
    ui->frameTagPlay->setVisible(on);
    pTagView->setVisible(on);
}

void PlaybackRightPanel::OnBtnRecLockClicked(bool on)
{
    pLockFile->setVisible(on);
}

void PlaybackRightPanel::OnBtnTagModify()
{
    CPlaybackTagInfo tag;
    if (!pTagView->GetSelectedTag(tag))
        return;
    // The modal dialog has no parent. If the dialog is rejected, the tag is left unchanged and
    // nothing is emitted.
    PlaybackCustomTag dialog(nullptr);
    dialog.SetTagInfo(QString::fromUtf8(tag.tagName.c_str()), tag.tagTime);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString name;
    dialog.GetTagName(name);
    tag.tagName = name.toUtf8().toStdString();
    // del set to false requests a rename; the tag view's list itself is not changed here.
    emit modify_del_tag(tag, false);
}

void PlaybackRightPanel::OnBtnTagDel()
{
    CPlaybackTagInfo tag;
    if (pTagView->GetSelectedTag(tag))
        emit modify_del_tag(tag, true);
}

void PlaybackRightPanel::OnPlayRecordTag(N_TIME_T time)
{
    // Only the advance seconds travel with the time; this path does not use the delay.
    emit play_tagtime(time, ui->lineEdit_Advance->text().toInt());
}

void PlaybackRightPanel::OnPlayRecordTag(CPlaybackTagInfo* tag)
{
    // toInt gives 0 for empty or non-numeric text, in which case playback starts or ends at the
    // tag time itself.
    const int before = ui->lineEdit_Advance->text().toInt();
    const int after = ui->lineEdit_Delay->text().toInt();
    CRecordBean record;
    record.chnId = tag->chnId;
    // For example, a tag at T with advance 30 and delay 30 plays from T-30 to T+30, with source
    // REC_SRC_CENTER.
    record.beginTime = tag->tagTime - before;
    record.endTime = tag->tagTime + after;
    record.recordSrc = REC_SRC_CENTER;
    // record lives on this stack, so receivers must copy it during the emission.
    emit play_tagfile(&record);
}

void PlaybackRightPanel::OnClearSearch()
{
    ui->lineSearchEdit->ShowPlaceholder();
}

void PlaybackRightPanel::showSection(QWidget* section)
{
    // Only the given section is visible; passing a widget that is not one of the four hides them
    // all.
    for (QWidget* frame : {ui->frameFileView, ui->frameTagView, ui->frameLockView, ui->framePicView})
        frame->setVisible(frame == section);
}

void PlaybackRightPanel::setStopAfterVisible(bool visible)
{
    ui->label_delay->setVisible(visible);
    ui->lineEdit_Delay->setVisible(visible);
    ui->labelSpace->setVisible(visible);
}
