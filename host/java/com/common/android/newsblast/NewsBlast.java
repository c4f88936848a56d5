package com.common.android.newsblast;

import velmira.host.Addresses;

/** Opens the news page at start-up, if there is one. */
public final class NewsBlast {
    public void register() {
        nativeInit();
    }

    public void unregister() {
        nativeDestroy();
    }

    public void doNewsBlast_always() {
        Addresses.NEWS.open();
    }

    private native void nativeInit();

    private native void nativeDestroy();
}
