#pragma once

#include <QMainWindow>

namespace Ui {
class AuthorsWindow;
}

// The authors screen: the faculties, the authors with their photographs and
// the lecturers; "В меню" closes it and uncovers the title screen.
class AuthorsWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit AuthorsWindow(QWidget* parent = nullptr);
    ~AuthorsWindow() override;

public slots:
    // Closes this screen only; the program goes on.
    void exitApplication();

private:
    Ui::AuthorsWindow* ui;
};
