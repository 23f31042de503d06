#pragma once

#include <QWidget>

namespace Ui {
class SearchEdit;
}

// The filter bar above the trees and lists: a keyword edit with a prompt and a reset button.
class SearchEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    // Back to the prompt; the panels call it when they rebuild or reset their tree.
    void ClearKeywords();

signals:
    // The keyword after every change; empty while the prompt is shown.
    void input_changed(const QString& keyword);

public slots:
    void on_btnReset_clicked();
    void onEditChanged(const QString& text);

private:
    Ui::SearchEdit* ui; // owned
};
