#pragma once

class QComboBox;
class QLabel;
class QToolBar;
class QToolButton;
class QWidget;
class ImageList;
class WholeNumberSpinEdit;

// The main window's tool row, left to right; each control carries the object name that visitParts
// gives it.
struct ToolRow {
    QToolBar* toolBar = nullptr;
    QToolButton* repeatDrill = nullptr; // the chosen drill again
    QLabel* rangePicture = nullptr;
    WholeNumberSpinEdit* rangeSpin = nullptr;
    QLabel* taskCountPicture = nullptr;
    WholeNumberSpinEdit* taskCountSpin = nullptr;
    QToolButton* timeLimitButton = nullptr;
    WholeNumberSpinEdit* secondsSpin = nullptr;
    QLabel* playersPicture = nullptr;
    QComboBox* playersBox = nullptr;
    QToolButton* stressButton = nullptr;
    QToolButton* enterNameButton = nullptr;
    QToolButton* resultsTableButton = nullptr;
    QToolButton* trainingRecordButton = nullptr;
    QToolButton* resultsFolderButton = nullptr; // the results folder or server
    QToolButton* lockButton = nullptr;
    QToolButton* noResultsTableButton = nullptr;
    QToolButton* soundButton = nullptr;
    QToolButton* helpButton = nullptr;

    // Every control with its object name, by which language files set its texts and tests find
    // it: visit(name, control) for each.
    template <typename Visit> void visitParts(Visit&& visit) {
        visit("ToolBar1", toolBar);
        visit("ToolButton13", repeatDrill);
        visit("Image4", rangePicture);
        visit("RxSpinEdit1", rangeSpin);
        visit("Image3", taskCountPicture);
        visit("RxSpinEdit2", taskCountSpin);
        visit("ToolButton5", timeLimitButton);
        visit("RxSpinEdit3", secondsSpin);
        visit("Image2", playersPicture);
        visit("ComboBox1", playersBox);
        visit("SpeedButton1", stressButton);
        visit("ToolButton7", enterNameButton);
        visit("ToolButton20", resultsTableButton);
        visit("ToolButton17", trainingRecordButton);
        visit("ToolButton16", resultsFolderButton);
        visit("ToolButton15", lockButton);
        visit("ToolButton22", noResultsTableButton);
        visit("ToolButton9", soundButton);
        visit("ToolButton12", helpButton);
    }

    static ToolRow build(QWidget* owner, const ImageList& images);
};
