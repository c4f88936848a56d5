-- Points are measured from the lower left corner of the room. Each box stands where its outline leaves a gap for it.
INSERT INTO gift (id, boxx, boxy, giftx, gifty, level, ispng, coin) VALUES
    (1, 494, 111, 452, 150, 3, 1, 3), -- teddy
    (2, 318, 277, 360, 316, 2, 0, 6), -- unicorn
    (3, 772, 109, 730, 148, 3, 0, 5), -- train
    (4, 580, 271, 622, 310, 2, 1, 8), -- castle
    (5, 1542, 273, 1500, 312, 2, 0, 8), -- robot
    (6, 642, 509, 600, 548, 1, 0, 4), -- bowl
    (7, 938, 539, 896, 578, 1, 0, 10), -- carousel
    (8, 1232, 271, 1190, 310, 2, 1, 4), -- drum
    (9, 1024, 109, 1066, 148, 3, 0, 6), -- dino
    (10, 1320, 109, 1362, 148, 3, 1, 5), -- car
    (11, 1150, 509, 1192, 548, 1, 0, 10), -- rocket
    (12, 1638, 111, 1680, 150, 3, 1, 12); -- tent
