package velmira.host;

import fake.Script;

/** Stands in for the real class. It lacks openPrivacyPolicy, and GameView is missing altogether. */
final class Addresses {
    static String getMoreGameUrl() { return Script.call("getMoreGameUrl"); }
}
