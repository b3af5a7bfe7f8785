#pragma once

class QUrl;

// Leaving the application: for another one that takes a link, or for good.
class Launcher
{
public:
    virtual ~Launcher() = default;

    virtual void open(const QUrl &link) = 0;
    virtual void exitApplication() = 0;
};

class SystemLauncher final : public Launcher
{
public:
    void open(const QUrl &link) override;
    void exitApplication() override;
};
