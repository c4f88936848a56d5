-- Twelve rounds, fifty rockets. A round lasts 8 s and a flight 5 s, so no rocket waits more than 3 s.
INSERT INTO firework (id, no, sec) VALUES
    (1, 1, 0),
    (2, 2, 0), (3, 2, 1.2), (4, 2, 2.4),
    (5, 3, 2.1), (6, 3, 1.4), (7, 3, 0.7), (8, 3, 0),
    (9, 4, 0), (10, 4, 1.5), (11, 4, 1.5), (12, 4, 0),
    (13, 5, 0), (14, 5, 0.7), (15, 5, 1.4), (16, 5, 2.1), (17, 5, 2.8),
    (18, 6, 2.4), (19, 6, 1.2), (20, 6, 0), (21, 6, 1.2), (22, 6, 2.4),
    (23, 7, 2.8), (24, 7, 2.1), (25, 7, 1.4), (26, 7, 0.7), (27, 7, 0),
    (28, 8, 0), (29, 8, 2), (30, 8, 1), (31, 8, 2.8), (32, 8, 0.4),
    (33, 9, 0), (34, 9, 1.3), (35, 9, 2.6), (36, 9, 1.3), (37, 9, 0),
    (38, 10, 0), (39, 10, 1), (40, 10, 2), (41, 10, 0.5), (42, 10, 1.5), (43, 10, 2.5),
    (44, 11, 2.6), (45, 11, 1.3), (46, 11, 0), (47, 11, 0), (48, 11, 1.3), (49, 11, 2.6),
    (50, 12, 0);

-- The last burst is kept for round 11.
INSERT INTO fireworkpsq (id, psq1, psq2, psq3) VALUES
    (1, 'peony.plist', 'gold_core.plist', 'warm_flash.plist'),
    (2, 'willow.plist', 'gold_glitter.plist', 'warm_flash.plist'),
    (3, 'halo.plist', 'little_halo.plist', 'silver_glitter.plist'),
    (4, 'heart.plist', 'little_heart.plist', 'pink_glitter.plist'),
    (5, 'star.plist', 'little_star.plist', 'gold_glitter.plist'),
    (6, 'smiley.plist', 'smile.plist', 'warm_flash.plist'),
    (7, 'palm.plist', 'silver_core.plist', 'gold_glitter.plist'),
    (8, 'flower.plist', 'gold_core.plist', 'pink_glitter.plist'),
    (9, 'pinwheel.plist', 'silver_glitter.plist', 'cool_flash.plist'),
    (10, 'planet.plist', 'orbit.plist', 'cool_flash.plist'),
    (11, 'butterfly.plist', 'feelers.plist', 'pink_glitter.plist'),
    (12, 'paw.plist', 'gold_glitter.plist', 'warm_flash.plist'),
    (13, 'snowflake.plist', 'silver_glitter.plist', 'cool_flash.plist'),
    (14, 'cat.plist', 'whiskers.plist', 'warm_flash.plist'),
    (15, 'crown.plist', 'green_core.plist', 'gold_glitter.plist');
