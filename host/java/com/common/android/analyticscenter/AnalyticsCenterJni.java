package com.common.android.analyticscenter;

import java.util.HashMap;
import java.util.TreeMap;
import velmira.host.Desktop;

/** Analytics that go to the log and nowhere else. */
public final class AnalyticsCenterJni {
    private boolean debugMode;

    public void register() {
        nativeInit();
    }

    public void sendScreenEvent(String screen) {
        Desktop.debug("analytics: screen " + screen);
    }

    public void sendEvent(String name, String value) {
        Desktop.debug("analytics: event " + name + " " + value);
    }

    public void sendEvent(String name, HashMap<String, String> parameters) {
        sendEvent(name, new TreeMap<>(parameters).toString());
    }

    public void sendEvent(String category, String action, String label, long value) {
        sendEvent(category, action + " " + label + " " + value);
    }

    public void endSession() {
        Desktop.debug("analytics: end of session");
    }

    public void setDebugMode(boolean debugging) {
        debugMode = debugging;
    }

    public boolean getDebugMode() {
        return debugMode;
    }

    private native void nativeInit();
}
