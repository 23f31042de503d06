/*
 * Builds the hover note: three labels styled by object name, in a frame that passes mouse events
 * through. Setters write the lines, and the two count lines show themselves when set.
 * FitToContents should follow any change so that the frame fits the lines shown, and the getters
 * read the labels back.
 */
#include "passenger/c_infornote.h"
#include "ui_c_infornote.h"

#include <QLayout>

CInfornote::CInfornote(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::CInfornote)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("InfoBody"));
    for (QLabel* label : {ui->lab_AxiX, ui->lab_enterdnum, ui->lab_leftnum})
        label->setObjectName(QStringLiteral("Infolabel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CInfornote::~CInfornote()
{
    delete ui;
}

void CInfornote::SetAxisText(const QString& text)
{
    ui->lab_AxiX->setText(text);
}

void CInfornote::SetEnterText(const QString& text)
{
    ui->lab_enterdnum->setText(text);
    // Setting a text also reveals the line, undoing an earlier SetNumVisible(false).
    ui->lab_enterdnum->show();
}

void CInfornote::SetLeftText(const QString& text)
{
    ui->lab_leftnum->setText(text);
    ui->lab_leftnum->show();
}

void CInfornote::SetNumVisible(bool visible)
{
    ui->lab_enterdnum->setVisible(visible);
    ui->lab_leftnum->setVisible(visible);
}

void CInfornote::FitToContents()
{
    // A hidden note hears nothing of its lines shown or hidden: its layouts measure afresh.
    for (QLayout* l : {static_cast<QLayout*>(ui->horizontalLayout),
                       static_cast<QLayout*>(ui->horizontalLayout_2), layout()})
        l->invalidate();
    // sizeHint is read only after the invalidations, so it reflects lines just shown or hidden.
    resize(sizeHint());
}

QString CInfornote::AxisText() const
{
    return ui->lab_AxiX->text();
}

QString CInfornote::EnterText() const
{
    return ui->lab_enterdnum->text();
}

QString CInfornote::LeftText() const
{
    return ui->lab_leftnum->text();
}

bool CInfornote::EnterShown() const
{
    // Uses isHidden rather than isVisible, so the answer holds even while the note itself is
    // hidden.
    return !ui->lab_enterdnum->isHidden();
}

bool CInfornote::LeftShown() const
{
    return !ui->lab_leftnum->isHidden();
}
