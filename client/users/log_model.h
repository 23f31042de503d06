#pragma once

#include "common/model_ex.h"

#include "log_records.h"

#include <QList>

// The operation log's rows over the page's records: time, user and the entry's text.
class LogModel : public ModelEx
{
    Q_OBJECT

public:
    LogModel(QTableView* view, QList<CLogBean>* records, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The text the table and the details show: the filled template, and for configuration
    // and operation entries the sentence with the user and the result.
    static QString EntryText(const CLogBean& log);
    // The shorter description of the export: the template with the two parameters.
    static QString ExportText(const CLogBean& log);
    // The header texts, also the export's header line.
    static QStringList HeaderTexts();

public slots:
    void OnChangePos(int a, int b);

private:
    void InitHeader();
    static QString Description(const CLogBean& log);
    static QString PlaybackText(const QString& tmpl, const QString& param);

    QList<CLogBean>* records; // not owned: the page's list
};
