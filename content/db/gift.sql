-- Points are measured from the lower left corner of the room. Each box stands where its outline leaves a gap for it.
INSERT INTO gift (id, boxx, boxy, giftx, gifty, level, ispng, coin) VALUES
    (1, 482, 103, 440, 142, 3, 1, 3), -- teddy
    (2, 330, 273, 372, 312, 2, 0, 6), -- unicorn
    (3, 772, 101, 730, 140, 3, 0, 5), -- train
    (4, 580, 271, 622, 310, 2, 1, 8), -- castle
    (5, 1542, 273, 1500, 312, 2, 0, 8), -- robot
    (6, 642, 509, 600, 548, 1, 0, 4), -- bowl
    (7, 938, 539, 896, 578, 1, 0, 10), -- carousel
    (8, 1232, 271, 1190, 310, 2, 1, 4), -- drum
    (9, 1024, 103, 1066, 142, 3, 0, 6), -- dino
    (10, 1320, 101, 1362, 140, 3, 1, 5), -- car
    (11, 1150, 509, 1192, 548, 1, 0, 10), -- rocket
    (12, 1638, 107, 1680, 146, 3, 1, 12); -- tent
