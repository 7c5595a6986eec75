/*
 * Switches the program between text sets. The built-in sets and language files alike end in
 * applyTextSet, which marks the menu item, stores the choice in the settings, replaces read-me,
 * waves, captions and accessible names, fills the text slots and last runs CopyDerivedTexts. The
 * slots keep the control texts and accessible names, so that addWindow can bring a window built
 * later up to date. The lines of a language file are kept too, and its menu item applies them
 * again without reading the file.
 */
#include "InterfaceLanguage.h"

#include "MainMenu.h"
#include "ReadmeWindow.h"
#include "exercises/ExerciseTypes.h"
#include "facts/ui/FactMapWindow.h"
#include "language/AccessibleNames.h"
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/LanguageFile.h"
#include "language/TextSet.h"
#include "platform/Messages.h"
#include "platform/ui/Hints.h"
#include "shell/LanguageFileLookup.h"
#include "shell/ProgramSounds.h"
#include "shell/SettingsLines.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace {
const QString Main = QStringLiteral("MainForm");
const QString Score = QStringLiteral("ScoreForm");
const QString Net = QStringLiteral("NetDialogForm");
} // namespace

// Here and below, file names are appended to programFolder without a separator, so the folder must
// already end in one.
InterfaceLanguage::InterfaceLanguage(Services services)
    : m_services(std::move(services))
    , m_helpFile(m_services.folders.programFolder + QStringLiteral("QuentaraEn.hlp")) {
    m_controls.addWindow(m_services.mainWindow);
}

void InterfaceLanguage::addWindow(QWidget* window) {
    m_controls.addWindow(window);
    // Empty control texts mean there is nothing to replay. A set applied later reaches the window
    // through m_controls, where it has just been registered.
    const TextSlots& texts = m_services.texts;
    if (!window || texts.controlTexts().isEmpty())
        return;
    // What applyTextSet and CopyDerivedTexts would have written, had the window been there.
    const QString name = window->objectName();
    for (const ControlText& text : texts.controlTexts())
        if (text.window == name)
            m_controls.apply(text);
    for (const AccessibleName& entry : texts.accessibleNames())
        if (entry.window == name)
            if (auto* widget = qobject_cast<QWidget*>(m_controls.find(entry.window, entry.control)))
                widget->setAccessibleName(entry.name);
    // Derived texts come last, as in applyTextSet, so that they win where the set has a text for
    // the same control.
    copyDerivedTexts(name);
}

void InterfaceLanguage::setReadmeWindow(ReadmeWindow* readme) {
    // Null is accepted: text sets applied meanwhile only remember the name of their read-me.
    m_readme = readme;
    if (m_readme && !m_readmeFile.isEmpty())
        m_readme->loadText(m_readmeFile);
}

void InterfaceLanguage::prepareQtTexts(const QString& settingsEntry) {
    m_qtTranslations.useGerman(settingsEntry == QLatin1String("Deutsch"));
}

void InterfaceLanguage::SetEnglishTexts() {
    applyTextSet(englishTexts(), m_services.menu.englishItem);
}

void InterfaceLanguage::SetGermanTexts() {
    applyTextSet(germanTexts(), m_services.menu.germanItem);
}

void InterfaceLanguage::applyStartupChoice() {
    // Copied before a set is applied, because applyTextSet overwrites this settings line.
    const QString entry = m_services.settings.line(SettingsLines::Language);
    if (entry == QLatin1String("Deutsch"))
        SetGermanTexts();
    else
        SetEnglishTexts();
    // The English set is already in force here and serves as the fallback: if the file is missing,
    // unreadable or rejected, LoadLanguageFile returns without applying anything, and both the
    // texts and the settings line stay those of the English set. An empty entry gets English
    // without a message.
    if (!entry.isEmpty() && entry != QLatin1String("English") && entry != QLatin1String("Deutsch"))
        LoadLanguageFile(findLanguageFile(entry, m_services.folders));
}

void InterfaceLanguage::chooseLanguageFile() {
    const QString path = m_services.messages.dialogs().askOpenFileName(
        m_services.folders.programFolder,
        QCoreApplication::translate("InterfaceLanguage", "interface language file (*.lgqt)"), QStringLiteral("lgqt"));
    if (!path.isEmpty())
        LoadLanguageFile(path);
}

void InterfaceLanguage::LoadLanguageFile(const QString& name) {
    // A bare name is looked up in the current folder, as the settings entry holds no folder.
    if (!QFileInfo(name).isFile()) {
        m_services.messages.error(m_services.texts.txtFileNotFound() + name);
        return;
    }
    // Read into a local list first, so that a failed read leaves the lines of an earlier language
    // file and its menu item usable.
    QStringList lines;
    QString error;
    if (!LanguageFile::read(name, &lines, &error)) {
        m_services.messages.failure(error);
        return;
    }
    // The kept lines are replaced before they are checked. A rejected file therefore displaces an
    // earlier accepted one, and the menu item is hidden below because there is no longer a usable
    // set behind it. The texts on screen stay as they were.
    m_languageLines = lines;
    QAction* other = m_services.menu.otherLanguageItem;
    if (!LanguageFile::isAccepted(m_languageLines)) {
        m_services.messages.error(m_services.texts.txtBadLanguageFile());
        other->setVisible(false);
        return;
    }
    // The twelfth line, index 11, supplies the caption under which the language appears in the
    // menu.
    other->setText(m_languageLines.at(11));
    other->setVisible(true);
    m_languageFileName = QFileInfo(name).fileName();
    applyLanguageFile();
}

void InterfaceLanguage::applyLanguageFile() {
    // chooseOtherLanguage comes here directly, without the check in LoadLanguageFile, so the lines
    // are tested again before they are turned into a text set.
    if (!LanguageFile::isAccepted(m_languageLines))
        return;
    applyTextSet(LanguageFile::fromLines(m_languageLines, m_languageFileName), m_services.menu.otherLanguageItem);
}

void InterfaceLanguage::applyTextSet(const TextSet& set, QAction* item) {
    // The language items share an exclusive group, so this also unchecks the previous one.
    // setChecked emits toggled but not triggered.
    item->setChecked(true);
    m_qtTranslations.useGerman(set.settingsName == QLatin1String("Deutsch"));
    m_services.settings.setLine(SettingsLines::Language, set.settingsName);
    m_helpFile = m_services.folders.programFolder + set.helpFile;
    // A missing read-me changes nothing. Before the window is built, only the name is kept.
    const QString readme = m_services.folders.programFolder + set.readmeFile;
    // With a window, the result of loadText decides; without one, the presence of the file does.
    // m_readmeFile moves on only on success, so setReadmeWindow gets the last read-me that was
    // found.
    if (m_readme ? m_readme->loadText(readme) : QFileInfo(readme).isFile())
        m_readmeFile = readme;
    loadLanguageWave(Wave::Praise, set.praiseWave, set.praiseFallback);
    loadLanguageWave(Wave::Reduce, set.reduceWave, set.reduceFallback);
    for (const ControlText& text : set.controls)
        m_controls.apply(text);
    // The choice is only between German and not German, so a language file gets the same
    // accessible names as the English set unless its settings name is "Deutsch".
    QList<AccessibleName> names = accessibleNames(set.settingsName == QLatin1String("Deutsch"));
    for (const AccessibleName& name : names)
        if (auto* widget = qobject_cast<QWidget*>(m_controls.find(name.window, name.control)))
            widget->setAccessibleName(name.name);
    // The windows made when they are needed name their controls from here.
    m_services.texts.setAccessibleNames(std::move(names));
    // The slots must be filled before CopyDerivedTexts reads them; the other way round, the
    // derived captions would stay in the previous language.
    applySlots(set, m_services.texts);
    m_services.texts.setControlTexts(set.controls);
    CopyDerivedTexts();
}

void InterfaceLanguage::loadLanguageWave(Wave wave, const QString& file, const QString& fallback) {
    // A name that would leave the program folder arrives empty and goes straight to the fallback.
    if (!file.isEmpty() && m_services.sounds.LoadWave(wave, m_services.folders.programFolder + file))
        return;
    // Reached for an empty name and for a failed load alike. The result of this second attempt is
    // ignored, so a missing fallback does not stop the language change.
    if (!fallback.isEmpty())
        m_services.sounds.LoadWave(wave, m_services.folders.programFolder + fallback);
}

void InterfaceLanguage::setHint(QStringView window, QStringView control, const QString& hint) const {
    Hints::set(m_controls.find(window, control), hint);
}

void InterfaceLanguage::setCaption(QStringView window, QStringView control, const QString& caption) const {
    ControlTexts::setCaption(m_controls.find(window, control), caption);
}

void InterfaceLanguage::CopyDerivedTexts() {
    for (const QString& window : {Main, Score, Net})
        copyDerivedTexts(window);
}

// Reads its texts from the slots, so these must already hold the new language. A window name other
// than the three tested here has no effect, which lets addWindow pass the name of whatever window
// it was given.
void InterfaceLanguage::copyDerivedTexts(QStringView window) {
    const TextSlots& texts = m_services.texts;
    const auto text = [&texts](ControlSlot slot) { return texts.controlText(slot); };
    if (window == Main) {
        const QString help = text(ControlSlot::HelpHint);
        m_services.menu.helpMenu->setTitle(help);
        setCaption(Main, u"Help2", help);
        setHint(Main, u"ToolButton5", text(ControlSlot::SecondsHint));
        setCaption(Main, u"Soundon1", text(ControlSlot::SoundHint));
        setCaption(Main, u"Close1", text(ControlSlot::ResultsCloseHint));
        setHint(Main, u"Image2", text(ControlSlot::PlayersHint));
        setHint(Main, u"Image3", text(ControlSlot::TaskCountHint));
        setHint(Main, u"Image4", text(ControlSlot::RangeHint));
        setCaption(Main, u"Timelimit1", texts.txtTimeLimit());
        setCaption(Main, u"Addieren1", text(ControlSlot::AddItem));
        setCaption(Main, u"Subtrahieren1", text(ControlSlot::SubtractItem));
        setCaption(Main, u"Multiplizieren1", text(ControlSlot::MultiplyItem));
        setCaption(Main, u"Dividieren1", text(ControlSlot::DivideItem));
        setCaption(Main, u"Gemischt1", text(ControlSlot::MixedItem));
        setCaption(Main, u"WeakFacts1", texts.txtWeakFacts());
        setCaption(Main, u"FactMap1", FactMapWindow::openerCaption());
        setHint(Main, u"FactMap1", FactMapWindow::openerHint());
        // The bar splits a hint into two parts. "Stress" is the same in every language, and only
        // the part after the bar comes from the text set.
        setHint(Main, u"SpeedButton1", QStringLiteral("Stress|") + text(ControlSlot::StressHint));
        setHint(Main, u"ToolButton7",
                text(ControlSlot::EnterNameItem) + QLatin1Char('|') + text(ControlSlot::EnterNameHint));
        m_services.menu.fractionsMenu->setTitle(texts.txtFractions());
        setCaption(Main, u"RList1", texts.txtResultsTable());
        setHint(Main, u"RList1", texts.txtResultsTable());
        setHint(Main, u"ToolButton20", texts.txtResultsTable());
        setCaption(Main, u"ClassReport1", texts.txtClassReport());
        setHint(Main, u"ClassReport1", texts.txtClassReport());
        setHint(Main, u"ToolButton17", text(ControlSlot::TrainingRecordHint));
        setHint(Main, u"ToolButton15", text(ControlSlot::LockHint));
        setHint(Main, u"ToolButton16", text(ControlSlot::ResultsFolderHint));
        setHint(Main, u"ToolButton22", text(ControlSlot::NoResultsTableHint));
        // This hint depends on the drill chosen in the session as well as on the language. If the
        // session's value matches no exercise type, the button keeps the hint it had.
        if (const auto drill = exerciseTypeOf(m_services.session.exerciseType))
            setHint(Main, u"ToolButton13", newDrillHint(*drill, texts));
    } else if (window == Score) {
        setHint(Score, u"ReportButton", texts.txtClassReport());
        setHint(Score, u"ChartButton", texts.txtProgress() + QLatin1Char('|') + texts.txtProgressHint());
        setCaption(Score, u"", texts.txtResultsTable());
        setHint(Score, u"DBGrid1", texts.txtResultsTable());
        // A column title is neither a caption nor a hint of the whole control, so it goes through
        // a ControlText of its own instead of the two helpers.
        m_controls.apply(
            ControlText{Score, QStringLiteral("DBGrid1"), TextProperty::ColumnTitle, texts.txtDateColumn(), 3});
        setHint(Score, u"OK", text(ControlSlot::ResultsCloseHint));
    } else if (window == Net) {
        setCaption(Net, u"Cancel", texts.txtCancel());
    }
}
