#pragma once

#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Routes QML's qsTr("key") to the string table: every label of the UI is written as qsTr with a
// string-table key, so a change of language re-evaluates exactly the bindings that show table texts.
class UiStringTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
};

// The UI language for QML: the effective language code, and the retranslation of every qsTr binding
// when it is republished (a change of language or an arrived machine translation). Pairs of fixed
// texts bind to uiLang: `Lang.uiLang === "id" ? "Semua Fase" : "All Phases"`.
class Lang : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString uiLang READ uiLang NOTIFY uiLangChanged)

public:
    explicit Lang(QQmlEngine *engine, QObject *parent = nullptr);
    static Lang *create(QQmlEngine *engine, QJSEngine *);

    QString uiLang() const;

    Q_INVOKABLE void setUiLang(const QString &code);

signals:
    void uiLangChanged();

private:
    void scheduleRetranslate();

    QPointer<QQmlEngine> _engine;
    bool _retranslatePending = false;
};
