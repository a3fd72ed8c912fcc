/*
 * Keeps a URL and its window at the same index of two lists, and only the title of an alert.
 */
#include "RecordingSystemServices.h"

void RecordingSystemServices::openUrl(const std::string& url, const std::string& window) {
    openedUrls.push_back(url);
    openedWindows.push_back(window);
}

void RecordingSystemServices::showAlert(const std::string& title, const std::string&,
                                        const std::vector<std::string>&, DialogAnswer) {
    alertTitles.push_back(title);
}
