#pragma once

#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class StoreNotice;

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
    // The stored settings, for the settings view.
    Q_PROPERTY(QString translateToLang READ translateToLang NOTIFY settingsChanged)
    Q_PROPERTY(bool translateUiEnabled READ translateUiEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool translateContentEnabled READ translateContentEnabled NOTIFY settingsChanged)
    // The 110 targets in order: code, label.
    Q_PROPERTY(QVariantList targetLanguages READ targetLanguages CONSTANT)
    // Index of translateToLang in targetLanguages (0, "None", for an unknown stored code).
    Q_PROPERTY(int targetIndex READ targetIndex NOTIFY settingsChanged)
    // Whether the translation service answered its last request (true before any was sent).
    Q_PROPERTY(bool translationReachable READ translationReachable NOTIFY translationStatusChanged)
    // How many translations of the target language are kept, as the settings view says it.
    Q_PROPERTY(QString keptTranslationsText READ keptTranslationsText NOTIFY translationStatusChanged)

public:
    // Settings that could not be saved are reported to notice.
    Lang(QQmlEngine *engine, StoreNotice &notice, QObject *parent = nullptr);
    static Lang *create(QQmlEngine *engine, QJSEngine *);

    QString uiLang() const;
    QString translateToLang() const;
    bool translateUiEnabled() const;
    bool translateContentEnabled() const;
    QVariantList targetLanguages() const;
    int targetIndex() const;
    bool translationReachable() const;
    QString keptTranslationsText() const;

    Q_INVOKABLE void setUiLang(const QString &code);
    // Picks a target: "none" clears it and turns both translations off; another keeps the two flags.
    Q_INVOKABLE void chooseTarget(const QString &code);
    Q_INVOKABLE void setTranslateUi(bool on);
    Q_INVOKABLE void setTranslateContent(bool on);
    // Forgets the kept translations of the target language.
    Q_INVOKABLE void clearKeptTranslations();

signals:
    void uiLangChanged();
    void settingsChanged();
    void translationStatusChanged();

private:
    void scheduleRetranslate();

    QPointer<QQmlEngine> _engine;
    StoreNotice &_notice;
    bool _retranslatePending = false;
};
