// spheres.pov: POV-Ray 3.7 twin of spheres.vexa (a floor, 49 shiny balls in a 7 x 7 grid, a big mirror ball, 2 lamps).
//   povray +Ispheres.pov +Ospheres.png +W640 +H480 -A +Q9 -D +FN File_Gamma=1.0 [+WT1]
#version 3.7;
global_settings {
  assumed_gamma 1.0   // intensities are linear
  ambient_light rgb 1
  max_trace_level 21  // secondary rays go 20 deep
  adc_bailout 0.1     // rays below weight 0.1 are not traced
}
camera { perspective
  location <1, 6, -10>
  direction <-0.04448840533001291, -0.2001978239850581, 0.978744917260284>
  right <-2.557359462938367, 0.0, -0.11624361195174394>
  up <-0.017453788623676973, 1.8811305516629626, 0.3839833497208934> }
sky_sphere { pigment { function { y*y }
  color_map { [0 rgb <0.6349, 0.6984, 0.8413>] [1 rgb <0.0952, 0.1905, 0.5397>] } } }
light_source { <-18, 28, -12> rgb <0.9365, 0.8889, 0.7937> fade_distance 40 fade_power 1 }
light_source { <22, 18, 2> rgb <0.4444, 0.4921, 0.5873> fade_distance 35 fade_power 1 }
polygon { 5, <-60, 0, -60>, <-60, 0, 60>, <60, 0, 60>, <60, 0, -60>, <-60, 0, -60> texture { pigment { rgb <0.5397, 0.4921, 0.4444> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5038, 0.8194, 0.135>, 0.8194 texture { pigment { rgb <0.9365, 0.2381, 0.873> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-8.5363, 0.8805, -0.5175>, 0.8805 texture { pigment { rgb <0.9841, 0.9683, 0.619> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-3.9426, 0.9259, 0.126>, 0.9259 texture { pigment { rgb <0.8095, 0.8095, 0.5238> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0.4226, 0.9371, -0.165>, 0.9371 texture { pigment { rgb <0.5714, 0.2698, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <3.8297, 1.1171, -0.3854>, 1.1171 texture { pigment { rgb <0.9841, 0.2857, 0.5556> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <7.5296, 0.9282, -0.4632>, 0.9282 texture { pigment { rgb <0.6825, 0.8095, 0.254> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <12.5116, 1.0028, -0.2811>, 1.0028 texture { pigment { rgb <0.6667, 0.4762, 0.4444> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-11.746, 0.9562, 3.7717>, 0.9562 texture { pigment { rgb <0.3175, 0.8889, 0.6984> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-7.4044, 0.8897, 3.9815>, 0.8897 texture { pigment { rgb <0.3333, 0.3968, 0.9365> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-4.0087, 0.994, 3.6099>, 0.994 texture { pigment { rgb <0.5397, 0.3333, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0.312, 1.0458, 3.5736>, 1.0458 texture { pigment { rgb <0.619, 0.7778, 0.9048> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <3.888, 0.8857, 4.166>, 0.8857 texture { pigment { rgb <0.8571, 0.5873, 0.5714> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <8.5486, 1.0929, 3.7893>, 1.0929 texture { pigment { rgb <0.9048, 0.3651, 0.4127> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <12.2578, 1.1748, 3.6506>, 1.1748 texture { pigment { rgb <0.2381, 0.4286, 0.8571> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-12.3472, 1.08, 8.0111>, 1.08 texture { pigment { rgb <0.7937, 0.5238, 0.4603> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-8.3534, 0.8761, 8.445>, 0.8761 texture { pigment { rgb <0.3492, 0.7302, 0.746> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-4.2777, 0.9202, 8.0287>, 0.9202 texture { pigment { rgb <0.4603, 0.2698, 0.5079> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0.3007, 0.9329, 8.4338>, 0.9329 texture { pigment { rgb <0.8095, 0.381, 0.746> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <3.4914, 0.9925, 8.2909>, 0.9925 texture { pigment { rgb <0.8571, 0.6349, 0.873> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <8.2964, 0.7284, 7.9228>, 0.7284 texture { pigment { rgb <0.9841, 0.9206, 0.3492> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <12.4173, 0.8409, 8.3743>, 0.8409 texture { pigment { rgb <0.9841, 0.9524, 0.2222> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-12.314, 1.1418, 12.5767>, 1.1418 texture { pigment { rgb <0.381, 0.9365, 0.8571> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-7.9252, 1.0239, 11.8463>, 1.0239 texture { pigment { rgb <0.3333, 0.2063, 0.2063> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-3.6827, 0.7675, 11.5051>, 0.7675 texture { pigment { rgb <0.4921, 0.5873, 0.9841> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0.0645, 0.7945, 12.008>, 0.7945 texture { pigment { rgb <0.5238, 0.619, 0.2381> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <3.6816, 1.0385, 11.9304>, 1.0385 texture { pigment { rgb <0.3333, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <7.5402, 0.9158, 12.4945>, 0.9158 texture { pigment { rgb <0.254, 0.6667, 0.3175> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <11.8479, 1.1225, 12.1673>, 1.1225 texture { pigment { rgb <0.5556, 0.4127, 0.4603> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-12.2365, 1.041, 15.4163>, 1.041 texture { pigment { rgb <0.8254, 0.6349, 0.6667> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-7.9612, 1.0817, 15.7459>, 1.0817 texture { pigment { rgb <0.3492, 0.9524, 0.8254> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-4.2097, 0.7141, 16.022>, 0.7141 texture { pigment { rgb <0.2381, 0.619, 0.9206> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0.5043, 0.9136, 15.4091>, 0.9136 texture { pigment { rgb <0.9841, 0.381, 0.5397> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <3.6959, 1.1682, 15.5631>, 1.1682 texture { pigment { rgb <0.9524, 0.3016, 0.4603> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <8.0499, 0.7166, 15.6161>, 0.7166 texture { pigment { rgb <0.7302, 0.9365, 0.5397> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <12.445, 0.7295, 15.9443>, 0.7295 texture { pigment { rgb <0.2063, 0.6032, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-12.1248, 0.8447, 20.083>, 0.8447 texture { pigment { rgb <0.8889, 0.9683, 0.6825> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-8.5867, 0.7542, 19.6371>, 0.7542 texture { pigment { rgb <0.9365, 0.6508, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-3.7203, 1.0461, 19.5916>, 1.0461 texture { pigment { rgb <0.7143, 0.3651, 0.2381> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0.0662, 1.1535, 19.8415>, 1.1535 texture { pigment { rgb <0.8889, 0.8571, 0.6508> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <3.8909, 0.702, 20.3982>, 0.702 texture { pigment { rgb <0.9206, 0.8254, 0.4286> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <7.4009, 1.1873, 20.5747>, 1.1873 texture { pigment { rgb <0.381, 0.619, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <12.1727, 0.9072, 20.2726>, 0.9072 texture { pigment { rgb <0.873, 0.5714, 0.3968> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-12.1408, 0.8306, 23.8684>, 0.8306 texture { pigment { rgb <0.7619, 0.8571, 0.5238> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-7.7317, 0.7601, 23.8998>, 0.7601 texture { pigment { rgb <0.7143, 0.8413, 0.3333> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-3.6844, 1.1415, 23.9576>, 1.1415 texture { pigment { rgb <0.5238, 0.4603, 0.2698> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <-0.0644, 0.855, 23.6749>, 0.855 texture { pigment { rgb <0.746, 0.254, 0.8571> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <4.2485, 1.1875, 23.4394>, 1.1875 texture { pigment { rgb <0.6825, 0.8889, 0.3333> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <7.8302, 1.0927, 23.8224>, 1.0927 texture { pigment { rgb <0.3175, 0.8413, 0.4762> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <11.8994, 0.7078, 23.8855>, 0.7078 texture { pigment { rgb <0.5873, 0.8571, 0.4444> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } }
sphere { <0, 3.5, 31>, 3.5 texture { pigment { rgb <0.1905, 0.1905, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.6984 phong_size 40 reflection 0.7937 } } }
