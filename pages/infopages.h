#ifndef INFOPAGES_H
#define INFOPAGES_H

#include <QCoreApplication>
#include <QString>

#include <array>

#include "pagecontext.h"

class PiecedText;
class QLabel;
class QPushButton;
class QStatusBar;
class QTextBrowser;
class QWebEngineView;
namespace LayoutRules {
struct InformationPage;
struct Page;
} // namespace LayoutRules

struct InfoPagesWidgets
{
    QTextBrowser *notes;
    QLabel *boardPicture;
    // The get buttons, first to third; the second gets screen-UI styles.
    std::array<QPushButton *, 3> getButtons;
    QWebEngineView *webView;
    QStatusBar *statusBar;
};

// The firmware, screen-UI and module pages a number of the selector panel
// opens, and the get buttons that copy a package file out.
class InfoPages
{
    Q_DECLARE_TR_FUNCTIONS(InfoPages)

public:
    InfoPages(const InfoPagesWidgets &widgets, const PageContext &context);

    void showFirmwareNotes(const BoardInfo &board, int choice);
    void showScreenUiNotes(const BoardInfo &board, int choice);
    void showModulePage(const BoardInfo &board, int choice);
    // Get button 0 … 2: a file of its folder, copied where the user says.
    void retrieveFile(int getButton);

private:
    void showNotes(const QString &text);
    // The page's widgets as the resize rules place them at the window's size.
    LayoutRules::InformationPage place(const LayoutRules::Page &page) const;
    QString chooseDestination(const QString &source, const QString &saveFilter);

    InfoPagesWidgets widgets;
    PageContext context;
    PiecedText *notesText;
    // Start folders of the get buttons' file dialogs, set by the pages.
    QString getFolder15;
    QString getFolder17;
    QString getFolder18;
    // Where the get buttons' save dialog starts; empty until a file was saved.
    QString lastSaveFolder;

    friend class MainWindowProbe;
};

#endif // INFOPAGES_H
