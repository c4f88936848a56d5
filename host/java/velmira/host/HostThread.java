package velmira.host;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/** The thread from which the services answer the game, as a phone's main thread would. */
public final class HostThread {
    private static final Executor EXECUTOR = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "Host");
        thread.setDaemon(true);
        return thread;
    });

    private static volatile CompletableFuture<Void> latest = CompletableFuture.completedFuture(null);

    private HostThread() {}

    public static synchronized void post(Runnable work) {
        latest = CompletableFuture.runAsync(work, EXECUTOR);
    }

    /** Waits until everything posted so far has run. */
    static void settle() {
        latest.join();
    }
}
