#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The sentence templates of the operation-log entries, by operation id. Built once on
// first use and kept for the process, in the language installed then.
class TxtLogStr : public QObject
{
    Q_OBJECT

public:
    static TxtLogStr* GetInstance();

    // The template with its placeholders; empty for an unknown id.
    QString GetLogText(int id) const;

    // Fills the template's placeholders in one pass: %1 takes the first value, %2 the
    // second, ... wherever they stand. A value is never scanned for placeholders, so a
    // name holding "%2" stays as it is. Missing values fill in as empty texts.
    static QString FillLogText(const QString& tmpl, const QStringList& values);

private:
    explicit TxtLogStr(QObject* parent = nullptr);
    void Fill();

    QMap<int, QString> m_texts;
    static TxtLogStr* s_instance;
};
