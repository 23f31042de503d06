/*
 * Wraps a SearchEditBox and a reset button. Every text change passes through KeywordOf, so the
 * prompt text is reported as an empty keyword.
 */
#include "common/search_edit.h"

#include "ui_search_edit.h"

SearchEdit::SearchEdit(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SearchEdit)
{
    ui->setupUi(this);
    ui->btnReset->setObjectName(QStringLiteral("ResetBtn")); // after the by-name connection
    // Starts on the prompt, so the first reported keyword is empty.
    ui->lineEdit->ShowPlaceholder();
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &SearchEdit::onEditChanged);
}

SearchEdit::~SearchEdit()
{
    delete ui;
}

void SearchEdit::ClearKeywords()
{
    ui->lineEdit->ShowPlaceholder();
}

void SearchEdit::on_btnReset_clicked()
{
    ui->lineEdit->ShowPlaceholder();
}

void SearchEdit::onEditChanged(const QString& text)
{
    emit input_changed(ui->lineEdit->KeywordOf(text));
}
