#include "shell/about_dlg.h"

#include "ui_about_dlg.h"

#include "service_manager.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

AboutDlg::AboutDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    ui->pushButton->setObjectName(QStringLiteral("LogoIcon"));
    ui->copyright->setObjectName(QStringLiteral("CopyrightIcon"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));

    CCustomizedInfo info;
    // Every shown value comes from this single read; strings are converted from UTF-8.
    CServiceManager::GetInstance()->GetSysConfig(CFG_CUSTOMIZED, info);
    AddCopyright(QString::fromUtf8(info.copyright.c_str()),
                 QString::fromUtf8(info.webAddress.c_str()));
    // A mobileApp of 0 hides the app label and QR code.
    if (info.mobileApp == 0) {
        ui->lblApp->hide();
        ui->QRCode->hide();
    }
    const QString product = QString::fromUtf8(info.productName.c_str());
    ui->lblAppName->setText(product);
    setWindowTitle(tr("About %1").arg(product));
    connect(ui->okBtn, &QPushButton::clicked, this, &QWidget::close);

    const QString version = QString::fromUtf8(info.version.c_str());
    // An empty configured version falls back to DefaultVersion.
    ui->lblOutVer->setText(version.isEmpty() ? DefaultVersion() : version);
    ui->lblBuildTime->setText(BuildLine());
    ui->lblBuildTime->hide();
    ui->lblVersion->installEventFilter(this);
    ui->lblOutVer->installEventFilter(this);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
}

AboutDlg::~AboutDlg()
{
    delete ui;
}

QString AboutDlg::DefaultVersion()
{
    return QStringLiteral("TollarixPro-D1113.1.0.2");
}

QString AboutDlg::BuildLine()
{
    return tr("%1 Built on %2 %3")
        .arg(QStringLiteral("OMNV3.2.0.11"), QLatin1String(__DATE__), QLatin1String(__TIME__));
}

void AboutDlg::AddCopyright(const QString& copyright, const QString& webAddress)
{
    if (copyright.isEmpty()) {
        ui->copyright->hide();
        return;
    }
    auto* label = new QLabel(this);
    if (webAddress.isEmpty()) {
        label->setText(copyright);
        label->setTextFormat(Qt::PlainText);
    } else {
        label->setTextFormat(Qt::RichText);
        // Both the address and the text are HTML-escaped, so characters like '<' or '"' in the
        // configuration cannot break the markup.
        label->setText(QStringLiteral("<a href = \"%1\"> %2</a>")
                           .arg(webAddress.toHtmlEscaped(), copyright.toHtmlEscaped()));
        label->setOpenExternalLinks(true);
        connect(label, &QLabel::linkActivated, this, &AboutDlg::openUrl);
    }
    // Index 1 puts the label right after the first item in the layout.
    ui->leftBottomLayout->insertWidget(1, label);
}

void AboutDlg::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

bool AboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == ui->lblVersion || watched == ui->lblOutVer)) {
        ui->lblBuildTime->show();
        adjustSize();
    }
    // Returning false lets the labels handle every event as usual; the filter only observes.
    return false;
}
