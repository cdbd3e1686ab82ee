#pragma once

#include <QString>
#include <QtGlobal>

// The settings of Rankery.INI, one field per key and named as its key
// (support/SettingsTable lists them with their defaults and ranges). A value
// made with {} is empty or zero, as before the settings file is read.
namespace rankery::support {

struct Settings
{
    QString FontName;
    QString FontSize; // a number kept as the file gives it ("32", "10.5")
    QString DebugMode;
    qint32 BackGround = 0;
    qint32 BColorA = 0;
    qint32 BColorB = 0;
    qint32 FColorA = 0;
    qint32 FColorB = 0;
    qint32 CellPadX = 0;
    qint32 CellPadY = 0;
    qint32 LeftMargin = 0;
    qint32 RightMargin = 0;
    qint32 LabelWidth = 0;
    qint32 Footer = 0;
    QString QuizTitle; // shown above the standings
    qint32 LivePage = 0; // 1 serves the standings as a live web page
    qint32 LivePort = 0; // the live page's port
    qint32 HalfPoints = 0; // 1 lets a score hold a half point
    QString Ranking; // "dense" (1, 1, 2) or "standard" (1, 1, 3)
    qint32 HideLast = 0; // the board leaves out the last this many lines
    QString BoardFit; // "set": the board's text at FontSize; "fit": as large as fits, from it
    QString RevealStyle; // "inplace": 3, 2, 1 fill in lines; "spotlight": each place alone first
    QString PageOrder; // "top": the board opens on place 1's page; "bottom": on the last places'
    QString SeasonName; // the season board's heading is "<SeasonName> Season"
    QString SeasonRule; // "total" (points of the evenings added) or "league"
    QString SeasonPoints; // league points by place: "10, 8, 6, 5, 4, 3, 2, 1"
    qint32 SeasonBest = 0; // only each team's best N evenings count; 0: all
    QString Language; // "en", "de", "nl" or "fr"; empty: the desktop's language

    bool operator==(const Settings &) const = default;
};

// Units in one point of a score under these settings: 2 with half points, 1 without.
constexpr qint32 ScoreScale(const Settings &settings)
{
    return settings.HalfPoints == 1 ? 2 : 1;
}

} // namespace rankery::support
